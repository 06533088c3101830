// The Windows clipboard: the forms' text as UTF-16 for other programs, and
// the program's own channels beside it, which a paste in the channel list
// takes back byte for byte.
#include <gtest/gtest.h>

#include "hostwin/win32.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "common/doc_fixture.h"
#include "common/memory_view.h"
#include "forms/dlg_list_memory.h"
#include "hostwin/win_clipboard.h"
#include "radio/chanclip.h"
#include "radio/memchan.h"

namespace {

// Puts a block of bytes on the clipboard under a format, as another
// program would.
void PutOther(UINT format, const void* bytes, size_t size) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
  std::memcpy(GlobalLock(block), bytes, size);
  GlobalUnlock(block);
  SetClipboardData(format, block);
  CloseClipboard();
}

TEST(WinClipboard, TextCrossesAsUtf16AndComesBackAsTheFormsUtf8) {
  WinClipboard clip([] { return static_cast<HWND>(nullptr); });
  const std::string csv = "Location,Name,Frequency\r\n1,Caf\xC3\xA9,146.520000\r\n";
  clip.SetClipboardText(csv);
  EXPECT_EQ(clip.GetClipboardText(), csv);
  // What another program put there as Unicode text.
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  const wchar_t other[] = L"2\t\u00c4rger\t145.500";
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof(other));
  std::memcpy(GlobalLock(block), other, sizeof(other));
  GlobalUnlock(block);
  SetClipboardData(CF_UNICODETEXT, block);
  CloseClipboard();
  EXPECT_EQ(clip.GetClipboardText(), "2\t\xC3\x84rger\t145.500");
  // Nothing but a picture: no text.
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
  EXPECT_EQ(clip.GetClipboardText(), "");
}

TEST(WinClipboard, PagedMaskedSkippedAndEmptyChannelsPasteAsIdenticalBytes) {
  FT50DATAFILE doc = NewDoc();
  for (int i = 0; i < 40; ++i) Program(doc, i, {.rxKHz = 144000 + 5 * i});
  Program(doc, 2, {.rxKHz = 146940, .paging = 1, .tag = "PAGE", .comment = "paged"});
  Program(doc, 3, {.rxKHz = 147000, .tag = "MASK", .info = MEMINFO_USED, .comment = "masked"});
  Program(doc, 4, {.rxKHz = 147300, .info = MEMINFO_USED | MEMINFO_SHOWN | MEMINFO_SKIP});
  ClearMemChan(&doc, 5);
  doc.image.mem[2].b[12] = 0x7E;  // a tag code no text spells
  doc.image.memInfo[4] |= 0x80;   // a bit the layout does not name

  DocState ds;
  ds.Doc = doc;
  ChannelDefaults defaults;
  MemoryFormView view;
  WinClipboard clip([] { return static_cast<HWND>(nullptr); });
  DlgListMemory list(ds, defaults, &clip);
  view.Open(list);
  view.runDialog = [](Form& review, DialogKind) {
    MemoryFormView v;
    v.Open(review);
    v.messages.answers = {MsgAnswer::Yes};  // the channels in use may go
    v.Key(IDOK);
    return v.Result();
  };
  view.ChooseLines(IDC_ML_LIST, {2, 3, 4, 5});
  view.Key(IDC_ML_COPY);
  EXPECT_EQ(clip.GetClipboardText().substr(0, 9), "Location,");
  view.ChooseLines(IDC_ML_LIST, {20});
  view.Key(IDC_ML_PASTE);
  for (int k = 0; k < 4; ++k) {
    EXPECT_TRUE(ds.EdDoc.image.mem[20 + k] == doc.image.mem[2 + k]) << k;
    EXPECT_EQ(ds.EdDoc.image.memInfo[20 + k], doc.image.memInfo[2 + k]) << k;
    EXPECT_EQ(std::memcmp(ds.EdDoc.alpha[20 + k], doc.alpha[2 + k], DOC_ALPHA_SIZE), 0) << k;
    EXPECT_EQ(std::memcmp(ds.EdDoc.comments[20 + k], doc.comments[2 + k], DOC_COMMENT_SIZE), 0) << k;
  }
}

TEST(WinClipboard, OnlyTheProgramsOwnWholeBlockIsTakenAsChannels) {
  WinClipboard clip([] { return static_cast<HWND>(nullptr); });
  const std::string bytes = CopyChannelsExact(NewDoc(), {0, 1});
  clip.SetClipboardChannels("text", bytes);
  EXPECT_EQ(clip.GetClipboardChannels(), bytes);
  EXPECT_EQ(clip.GetClipboardText(), "text");
  // Another program's text in its place: no channels any more.
  const wchar_t other[] = L"146.520";
  PutOther(CF_UNICODETEXT, other, sizeof other);
  EXPECT_EQ(clip.GetClipboardChannels(), "");
  // A block under the program's format whose length runs past its end, or
  // that is too short to say one, gives nothing.
  const UINT format = RegisterClipboardFormatW(WinClipboard::kChannelsFormat);
  const std::uint32_t tooLong[2] = {1000, 0};
  PutOther(format, tooLong, sizeof tooLong);
  EXPECT_EQ(clip.GetClipboardChannels(), "");
  PutOther(format, "ab", 2);
  EXPECT_EQ(clip.GetClipboardChannels(), "");
}

}  // namespace
