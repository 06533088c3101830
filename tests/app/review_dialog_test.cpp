// "Review Write" as Qt shows it: the changes in a list a label names, the
// focus on them, and Continue, Cancel and "Don't show again" from the
// keyboard alone.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "app/dialog_table.h"
#include "app_test_util.h"
#include "forms/dlg_review_write.h"

namespace {

struct Seen {
  std::vector<std::string> items;
  std::string labelText;
  bool listHasFocus = false;
  std::string accessibleName;
  std::string summary;
};

// Opens the review, looks at it, then acts with keys only.
int RunReview(DlgReviewWrite& dlg, Seen& seen, bool dontShow, int key) {
  ModalScript script;
  script.Then([&, dontShow, key](QWidget* w) {
    auto* list = w->findChild<QListWidget*>(QStringLiteral("list102"));
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < list->count(); ++i) seen.items.push_back(list->item(i)->text().toStdString());
    for (QLabel* l : w->findChildren<QLabel*>()) {
      if (l->buddy() == list) seen.labelText = l->text().toStdString();
    }
    seen.listHasFocus = QApplication::focusWidget() == list;
    seen.accessibleName = list->accessibleName().toStdString();
    if (auto* s = w->findChild<QLabel*>(QStringLiteral("label101"))) seen.summary = s->text().toStdString();
    if (dontShow) PressKey(w->findChild<QCheckBox*>(QStringLiteral("check103")), Qt::Key_Space);
    // The key goes to the list, where the focus is back after the box.
    PressKey(list, key);
  });
  return RunQtDialog(nullptr, dlg, DialogKind::ReviewWrite, {});
}

TEST(ReviewDialogTest, EnterContinuesWithDontShowAgainAndEscapeCancels) {
  const std::vector<std::string> lines = {"Settings changed:", "  Locked: off -> on"};
  {
    DlgReviewWrite dlg("Compared with 2026-12-24_153012.rdf, ...", lines);
    Seen seen;
    EXPECT_EQ(RunReview(dlg, seen, true, Qt::Key_Return), 0);
    EXPECT_TRUE(dlg.DontShowAgain());
    EXPECT_EQ(seen.items, lines);
    EXPECT_EQ(seen.labelText, "&Changes:");
    EXPECT_TRUE(seen.listHasFocus);
    EXPECT_EQ(seen.accessibleName, "Changes:");
    EXPECT_EQ(seen.summary, "Compared with 2026-12-24_153012.rdf, ...");
  }
  {
    DlgReviewWrite dlg("summary", lines);
    Seen seen;
    EXPECT_EQ(RunReview(dlg, seen, true, Qt::Key_Escape), -1);
    EXPECT_FALSE(dlg.DontShowAgain());
  }
}

}  // namespace
