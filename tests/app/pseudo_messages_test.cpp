// The message boxes of the program run in the pseudo-language, reached as a
// user reaches them: each caption and text is the catalog's, so nothing but
// a name the user gave stands outside the brackets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "app/main_window.h"
#include "app/qt_app.h"
#include "app_test_util.h"
#include "forms/language.h"
#include "forms/menu.h"
#include "main_window_fixture.h"
#include "pseudo_words.h"
#include "radio/datafile.h"
#include "radio/factory.h"

namespace {

class PseudoMessagesTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_EQ(UseLanguage("qps", std::string(QUORLIN_TEST_BIN) + "/quorlin"), "qps");
  }
  void TearDown() override { UseLanguage("en", {}); }

  // Each box seen: its caption and text carry no English of their own.
  static void ExpectTranslated(const std::vector<SeenBox>& seen, size_t count) {
    ASSERT_EQ(seen.size(), count);
    for (const SeenBox& box : seen) {
      // The folder's own name (a random one) is a path the user gave.
      QString text = QString::fromStdString(box.text);
      text.remove(QRegularExpression(QStringLiteral("/[^\\s\\]]*")));
      EXPECT_EQ(EnglishOutsideBrackets(QString::fromStdString(box.caption)).join(u' ').toStdString(), "") << box.caption;
      EXPECT_EQ(EnglishOutsideBrackets(text).join(u' ').toStdString(), "") << box.text;
      EXPECT_TRUE(box.text.empty() || box.text.find('[') != std::string::npos) << box.text;
    }
  }
  // The dialog's default button (OK), whatever its translated text.
  static QPushButton* DefaultButton(QWidget* w) {
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
      if (b->isDefault()) return b;
    }
    return nullptr;
  }
};

TEST_F(PseudoMessagesTest, TheQuestionsAndRefusalsOfTheMainWindow) {
  FT50DATAFILE doc{};
  InitNewDocHeader(&doc);
  SetFactory(&doc.image);
  const std::string file = Path(QStringLiteral("q1.rdf"));
  ASSERT_EQ(WriteDataFile(doc, file), WriteResult::Ok);
  {
    ModalScript script;
    // A changed document at New: the question, answered No.
    script.ThenBox(QMessageBox::No);
    // A code memory of two digits: the refusal, then Cancel.
    script.Then([](QWidget* w) {
      if (auto* e = w->findChild<QLineEdit*>(QStringLiteral("edit203"))) e->setText(QStringLiteral("12"));
      if (QPushButton* ok = DefaultButton(w)) ok->click();
    });
    // The dialog, seen once already, is cancelled once the box is gone.
    script.Then([](QWidget* w) {
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->button(QMessageBox::Ok)) box->button(QMessageBox::Ok)->click();
      QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
      });
    });
    Start([&] {
      Check(IDC_KEYBEEP)->click();
      Command(CM_FILENEW);
      Command(CM_CODEMEM);
      CloseBox();
    }, {file});
    ExpectTranslated(script.seen(), 3);  // the question, the dialog, the refusal
  }
  // A file that is not there, named on the command line.
  ModalScript missing;
  missing.ThenBox(QMessageBox::Ok);
  Start([&] { CloseBox(); }, {Path(QStringLiteral("q2.rdf"))});
  ExpectTranslated(missing.seen(), 1);
}

}  // namespace
