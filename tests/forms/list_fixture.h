// The channel list opened on the in-memory view over a document whose 110
// channels are all in use, each on its own frequency (144.000 MHz + 5 kHz
// times its index), so every move can be read from the channels.
#pragma once

#include <string>

#include "common/doc_fixture.h"
#include "common/memory_view.h"
#include "forms/dlg_list_memory.h"

inline FT50DATAFILE FullListDoc() {
  FT50DATAFILE doc = NewDoc();
  for (int i = 0; i < 110; ++i) Program(doc, i, {.rxKHz = 144000 + 5 * i});
  return doc;
}

struct TextClipboard : Clipboard {
  std::string text;
  std::string channels;  // the program's own bytes beside the text
  std::string GetClipboardText() override { return text; }
  // Text from another program replaces the program's own bytes too.
  void SetClipboardText(const std::string& t) override {
    text = t;
    channels.clear();
  }
  std::string GetClipboardChannels() override { return channels; }
  void SetClipboardChannels(const std::string& t, const std::string& c) override {
    text = t;
    channels = c;
  }
};

struct OpenList {
  DocState ds;
  ChannelDefaults defaults;
  MemoryFormView view;
  TextClipboard clipboard;
  DlgListMemory form{ds, defaults, &clipboard};

  explicit OpenList(const FT50DATAFILE& doc) {
    ds.Doc = doc;
    view.Open(form);
  }
  std::string Line(int i) { return view.GetListItem(IDC_ML_LIST, i); }
  // Which original channel each position from..to holds ("-" when not in
  // use).
  std::string Order(int from, int to) {
    std::string out;
    for (int i = from; i <= to; ++i) {
      out += GetMemChanUsedBit(&ds.EdDoc, i) ? std::to_string((GetRxFreq(&ds.EdDoc.image.mem[i]) - 144000) / 5)
                                             : "-";
      out += i < to ? " " : "";
    }
    return out;
  }
  std::string Selection() {
    std::string out;
    for (int line : view.GetListSelection(IDC_ML_LIST)) out += (out.empty() ? "" : ",") + std::to_string(line);
    return out;
  }
};
