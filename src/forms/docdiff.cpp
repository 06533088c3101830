/*
 * Compares two documents area by area and turns the result into report lines. Each comparer lists
 * what differs in a shared DocDiff and marks the bytes or bits it has accounted for in a shared
 * mask. Once all have run, the differing bytes that the mask does not cover are counted, so a
 * change that no comparer names still shows up as a number. A new comparer therefore has to do
 * both: list the change and mark it, or the change is reported twice.
 */
#include "forms/docdiff.h"
#include "radio/catalog.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "forms/dlg_main.h"
#include "forms/dlg_page_options.h"
#include "radio/chantext.h"
#include "radio/codemem.h"
#include "radio/dial.h"
#include "radio/paging.h"
#include "radio/utf8text.h"
#include "radio/factory.h"
#include "radio/memchan.h"

// CompareRecords picks a name by the record's index in image.vfo, so the order here must follow
// that array.
const char* const kVfoRecordNames[FT50_NUM_VFOS] = {
    "VFO A 144", "VFO A 220", "VFO A 300", "VFO A 430", "VFO A 800",
    "VFO B 144", "VFO B 220", "VFO B 300", "VFO B 430", "VFO B 800",
};

namespace {

// These offsets count from the start of the document, while the IMG_ offsets count from the start
// of the image. An image offset needs kImageAt added before it can index the mask.
constexpr int kImageAt = 1500;  // the image inside the document
constexpr int kCommonAt = 180;
constexpr int kAlphaAt = 5114;
constexpr int kCommentsAt = 5664;

std::string TrimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The bits of each document byte that a listed change accounts for.
class Explained {
 public:
  // The range is not checked: offset + count must stay within DOC_FILE_SIZE.
  void Bytes(int offset, int count) {
    for (int i = 0; i < count; ++i) mask_[offset + i] = 0xFF;
  }
  void Bits(int offset, unsigned char bits) { mask_[offset] |= bits; }
  // Counts bytes, not bits, from "from" up to but not including "to". A byte counts once if at
  // least one differing bit is unmarked: 0x05 against 0x00 with mask 0x04 leaves 0x01, so it
  // counts; with mask 0x05 it does not.
  int Unexplained(const FT50DATAFILE& a, const FT50DATAFILE& b, int from, int to) const {
    int n = 0;
    for (int i = from; i < to; ++i)
      if ((a.bytes()[i] ^ b.bytes()[i]) & ~mask_[i] & 0xFF) ++n;
    return n;
  }

 private:
  // Starts all zero, so every difference is unexplained until a comparer marks it.
  unsigned char mask_[DOC_FILE_SIZE] = {};
};

bool SameBytes(const void* a, const void* b, size_t n) { return std::memcmp(a, b, n) == 0; }

// Takes two indexes because the search for moved channels compares different positions. The common
// record is not part of the comparison; CompareUnusedChannels tests it separately.
bool SameChannelData(const FT50DATAFILE& a, int i, const FT50DATAFILE& b, int j, DiffScope scope) {
  if (!SameBytes(&a.image.mem[i], &b.image.mem[j], FT50_MCHN_SIZE)) return false;
  if (a.image.memInfo[i] != b.image.memInfo[j]) return false;
  if (scope == DiffScope::File &&
      (!SameBytes(a.alpha[i], b.alpha[j], DOC_ALPHA_SIZE) || !SameBytes(a.comments[i], b.comments[j], DOC_COMMENT_SIZE)))
    return false;
  return true;
}

// Marks the channel's whole stored data, even if a single bit differs, because the channel is
// listed as one item. The parts outside the image matter only for File, as the Image count never
// looks at them.
void ExplainChannel(Explained& ex, int i, DiffScope scope) {
  ex.Bytes(kImageAt + IMG_MEM_CHANS + FT50_MCHN_SIZE * i, FT50_MCHN_SIZE);
  ex.Bytes(kImageAt + IMG_MEM_INFO + i, 1);
  if (scope == DiffScope::File) {
    ex.Bytes(kCommonAt + DOC_COMMON_SIZE * i, DOC_COMMON_SIZE);
    ex.Bytes(kAlphaAt + DOC_ALPHA_SIZE * i, DOC_ALPHA_SIZE);
    ex.Bytes(kCommentsAt + DOC_COMMENT_SIZE * i, DOC_COMMENT_SIZE);
  }
}

// The fields of a channel record that differ, as the owner names them.
std::vector<std::string> FieldChanges(const FT50MCHN& a, unsigned char infoA, const FT50MCHN& b,
                                      unsigned char infoB) {
  // LowPower(), ToneMode() and Step() index their tables unchecked, so they must stay below 4, 4
  // and 8. The tone, DCS and mode values are checked below and shown as a code number when out of
  // range.
  static constexpr const char* kPower[] = {"0.1 W", "1.0 W", "2.5 W", "low 4"};
  static constexpr const char* kStep[] = {"5", "10", "12.5", "15", "20", "25", "50", "code 7"};
  static constexpr const char* kToneMode[] = {N_("off"), N_("tone"), N_("tone squelch"), N_("DCS")};
  static constexpr const char* kMode[] = {N_("FM"), N_("AM"), N_("Wide FM")};
  auto power = [](const FT50MCHN& r) { return std::string(r.HighPower() ? "5.0 W" : kPower[r.LowPower()]); };
  auto tone = [](const FT50MCHN& r) {
    if (r.CtcssIndex() >= CTCSS_COUNT) return Fill(Tr("code %s"), {std::to_string(r.CtcssIndex())});
    // The table holds tenths: 885 becomes "88.5" and 1000 becomes "100.0".
    const int t = CtcssTable[r.CtcssIndex()];
    return std::to_string(t / 10) + "." + std::to_string(t % 10);
  };
  auto dcs = [](const FT50MCHN& r) {
    if (r.DcsIndex() >= DCS_COUNT) return Fill(Tr("code %s"), {std::to_string(r.DcsIndex())});
    char buf[8];
    // Codes are padded to three digits, so 23 reads "023"; the remainder keeps the text within
    // buf.
    std::snprintf(buf, sizeof buf, "%03d", DcsTable[r.DcsIndex()] % 1000);
    return std::string(buf);
  };
  auto mode = [](const FT50MCHN& r) {
    return r.RxMode() < 3 ? std::string(Tr(kMode[r.RxMode()])) : Fill(Tr("code %s"), {std::to_string(r.RxMode())});
  };
  auto onOff = [](bool on) { return std::string(on ? Tr("on") : Tr("off")); };
  std::vector<std::string> out;
  // Compares the texts, not the stored bits, and adds an entry such as "tone 100.0 -> 88.5" only
  // when they differ. A difference outside the fields named below leaves the list empty, which
  // DiffReportLines covers with a general remark.
  auto field = [&out](const char* name, const std::string& before, const std::string& after) {
    if (before != after) out.push_back(std::string(Tr(name)) + " " + before + " -> " + after);
  };
  field(N_("power"), power(a), power(b));
  field(N_("tone mode"), Tr(kToneMode[a.ToneMode()]), Tr(kToneMode[b.ToneMode()]));
  field(N_("tone"), tone(a), tone(b));
  field(N_("DCS"), dcs(a), dcs(b));
  field(N_("mode"), mode(a), mode(b));
  field(N_("step"), std::string(kStep[a.Step()]) + " kHz", std::string(kStep[b.Step()]) + " kHz");
  field(N_("paging"), std::to_string(a.PagingMode()), std::to_string(b.PagingMode()));
  field(N_("code memory"), std::to_string(a.CodeMem()), std::to_string(b.CodeMem()));
  field(N_("name shown"), onOff(a.AlphaShown()), onOff(b.AlphaShown()));
  field(N_("skip"), onOff(infoA & MEMINFO_SKIP), onOff(infoB & MEMINFO_SKIP));
  // The bit says the channel is shown, so it is inverted to say "masked".
  field(N_("masked"), onOff(!(infoA & MEMINFO_SHOWN)), onOff(!(infoB & MEMINFO_SHOWN)));
  return out;
}

void CompareChannels(const FT50DATAFILE& a, const FT50DATAFILE& b, DiffScope scope, DocDiff& d, Explained& ex) {
  // The channel comments stay in the file: the radio never sees them.
  FT50DATAFILE shownA = a, shownB = b;
  // Only the copies that the channel lines are made from are blanked, so for Image a comment
  // cannot make two lines differ. The data comparison below still uses a and b.
  if (scope == DiffScope::Image) {
    std::memset(shownA.comments, 0, sizeof shownA.comments);
    std::memset(shownB.comments, 0, sizeof shownB.comments);
  }
  for (int i = 0; i < FT50_MAX_MEM_CHANS; ++i) {
    const bool usedA = GetMemChanUsedBit(&a, i) != 0;
    const bool usedB = GetMemChanUsedBit(&b, i) != 0;
    // Channels in use on neither side are left to CompareUnusedChannels.
    if (!usedA && !usedB) continue;
    // The name lookup takes a channel number counted from 1, the line and the used bit an index
    // counted from 0. A side that is not in use gets an empty line.
    ChannelChange c{i,
                    i,
                    GetMemChanName(&a, i + 1),
                    GetMemChanName(&b, i + 1),
                    usedA ? TrimRight(GetMemChanAsText(&shownA, i)) : std::string(),
                    usedB ? TrimRight(GetMemChanAsText(&shownB, i)) : std::string(),
                    {}};
    if (usedA && !usedB) {
      d.removed.push_back(c);
    } else if (!usedA && usedB) {
      d.added.push_back(c);
    } else if (c.before != c.after || !SameChannelData(a, i, b, i, scope)) {
      // Reached also when both lines read the same but the stored data differs; the field list is
      // then what tells the owner what changed.
      c.fields = FieldChanges(a.image.mem[i], a.image.memInfo[i], b.image.mem[i], b.image.memInfo[i]);
      d.changed.push_back(c);
    } else {
      continue;
    }
    // Added, removed and changed channels all come through here. Both ends of a move are thus
    // already marked, one as removed and one as added, before the loop below pairs them.
    ExplainChannel(ex, i, scope);
  }
  // A channel that left one position and arrived unchanged at another moved.
  for (auto r = d.removed.begin(); r != d.removed.end();) {
    // The lists are in index order and the first match wins. A matched entry leaves d.added, so
    // two identical channels that moved are paired with two different positions. For example, a
    // channel removed at index 4 and added with the same data at index 9 becomes one move from 4
    // to 9.
    auto match = d.added.end();
    for (auto a2 = d.added.begin(); a2 != d.added.end(); ++a2) {
      if (SameChannelData(a, r->index, b, a2->index, scope)) {
        match = a2;
        break;
      }
    }
    if (match == d.added.end()) {
      ++r;
      continue;
    }
    // This must come before the two erases, which invalidate match and r.
    d.moved.push_back({r->index, match->index, r->name, match->newName, r->before, match->after, {}});
    d.added.erase(match);
    // The erase returns the next entry, so r is advanced only on the path without a match.
    r = d.removed.erase(r);
  }
}

// Records are compared and marked whole, and only their names are listed, without the fields that
// differ.
void CompareRecords(const FT50DATAFILE& a, const FT50DATAFILE& b, DocDiff& d, Explained& ex) {
  for (int v = 0; v < FT50_NUM_VFOS; ++v) {
    if (SameBytes(&a.image.vfo[v], &b.image.vfo[v], FT50_MCHN_SIZE)) continue;
    d.records.push_back(kVfoRecordNames[v]);
    ex.Bytes(kImageAt + IMG_VFOS + FT50_MCHN_SIZE * v, FT50_MCHN_SIZE);
  }
  if (!SameBytes(&a.image.vhfHome, &b.image.vhfHome, FT50_MCHN_SIZE)) {
    d.records.push_back(kHomeVhfName);
    ex.Bytes(kImageAt + IMG_VHF_HOME, FT50_MCHN_SIZE);
  }
  if (!SameBytes(&a.image.uhfHome, &b.image.uhfHome, FT50_MCHN_SIZE)) {
    d.records.push_back(kHomeUhfName);
    ex.Bytes(kImageAt + IMG_UHF_HOME, FT50_MCHN_SIZE);
  }
}

std::string ListValue(const MainListDef& list, const unsigned char* img) {
  // A bit of 0 or more means the list stands for that single bit, a negative one that it uses the
  // whole byte. With bit 3, a byte of 0x08 gives entry 1. A value past the last entry is shown as
  // a number.
  const int v = list.bit >= 0 ? (img[list.imageOffset] >> list.bit) & 1 : img[list.imageOffset];
  if (v < static_cast<int>(list.entries.size())) return Tr(list.entries[static_cast<size_t>(v)]);
  return Fill(Tr("value %s"), {std::to_string(v)});
}

// An inverted box is on when its bit is 0. The two pair kinds read two neighbouring bytes:
// GenCoverage is on only for 3, 1 and MemoryOnly only for 0, 0, so many different pairs read as
// off.
int Checked(const MainCheckDef& box, const unsigned char* img) {
  switch (box.kind) {
    case CheckKind::Bit: return (img[box.imageOffset] >> box.bit) & 1;
    case CheckKind::InvertedBit: return ((img[box.imageOffset] >> box.bit) & 1) ^ 1;
    case CheckKind::GenCoverage: return img[box.imageOffset] == 3 && img[box.imageOffset + 1] == 1;
    case CheckKind::MemoryOnly: return img[box.imageOffset] == 0 && img[box.imageOffset + 1] == 0;
  }
  return 0;
}

std::string CommentText(const FT50DATAFILE& doc) {
  const char* c = doc.Comment();
  // The length is capped because the text may fill its field without a closing zero.
  return Latin1ToUtf8(std::string(c, strnlen(c, DOC_COMMENT_MAX)));
}

void CompareSettings(const FT50DATAFILE& a, const FT50DATAFILE& b, DiffScope scope, DocDiff& d, Explained& ex) {
  const unsigned char* ia = a.image.bytes();
  const unsigned char* ib = b.image.bytes();
  for (const MainListDef& list : kMainLists) {
    const std::string before = ListValue(list, ia), after = ListValue(list, ib);
    // Looks at the stored values, not the texts, so a change is found even if two entries should
    // read the same.
    const bool differ = list.bit >= 0 ? ((ia[list.imageOffset] ^ ib[list.imageOffset]) >> list.bit) & 1
                                      : ia[list.imageOffset] != ib[list.imageOffset];
    if (!differ) continue;
    d.settings.push_back({list.label, before, after});
    if (list.bit >= 0) {
      // Marks just this bit: a change in the other bits of the byte must still be named by its own
      // setting or reach the count.
      ex.Bits(kImageAt + list.imageOffset, static_cast<unsigned char>(1u << list.bit));
    } else {
      ex.Bytes(kImageAt + list.imageOffset, 1);
    }
  }
  for (const MainCheckDef& box : kMainChecks) {
    const int before = Checked(box, ia), after = Checked(box, ib);
    const bool pair = box.kind == CheckKind::GenCoverage || box.kind == CheckKind::MemoryOnly;
    if (pair) {
      // The box stands for a pair of bytes; a pair that changed without
      // changing the box is said with its bytes.
      const unsigned char* pa = ia + box.imageOffset;
      const unsigned char* pb = ib + box.imageOffset;
      if (SameBytes(pa, pb, 2)) continue;
      auto shown = [](int checked, const unsigned char* p) {
        std::string s = checked ? Tr("on") : Tr("off");
        // TRANSLATORS: "on" or "off", then the two bytes stored.
        return Fill(Tr("%s (stored %s, %s)"), {s, std::to_string(p[0]), std::to_string(p[1])});
      };
      // Going from 3, 2 to 5, 2 leaves a GenCoverage box off both times, so the lines read "off
      // (stored 3, 2)" and "off (stored 5, 2)". Without the bytes the report would show "off ->
      // off".
      if (before == after) {
        d.settings.push_back({box.label, shown(before, pa), shown(after, pb)});
      } else {
        d.settings.push_back({box.label, before ? Tr("on") : Tr("off"), after ? Tr("on") : Tr("off")});
      }
      ex.Bytes(kImageAt + box.imageOffset, 2);
      continue;
    }
    // For a single bit, an equal box means an equal bit, so there is nothing to mark.
    if (before == after) continue;
    d.settings.push_back({box.label, before ? Tr("on") : Tr("off"), after ? Tr("on") : Tr("off")});
    ex.Bits(kImageAt + box.imageOffset, static_cast<unsigned char>(1u << box.bit));
  }
  // Compares the visible text. If only bytes after its closing zero differ, nothing is listed and
  // they go to the count; if the text differs, the header from the comment to its end is marked.
  if (scope == DiffScope::File && CommentText(a) != CommentText(b)) {
    d.settings.push_back({kCommentLabel, "\"" + CommentText(a) + "\"", "\"" + CommentText(b) + "\""});
    ex.Bytes(FT50DATAFILE::HDR_COMMENT, DOC_HEADER_SIZE - FT50DATAFILE::HDR_COMMENT);
  }
}

// The CW identifier, the autodial numbers and the paging code memories, by
// the names their dialogs give them.
void CompareMemories(const FT50DATAFILE& a, const FT50DATAFILE& b, DocDiff& d, Explained& ex) {
  // Compares the decoded texts and marks the range only when they differ, so bytes that changed
  // without changing the text go to the count. The offset is relative to the image.
  auto setting = [&](const std::string& label, const std::string& before, const std::string& after, int offset,
                     int count) {
    if (before == after) return;
    d.settings.push_back({label, "\"" + before + "\"", "\"" + after + "\""});
    ex.Bytes(kImageAt + offset, count);
  };
  setting("CW identifier", CWIDToAscii(a.image.cwId, FT50_CWID_LEN), CWIDToAscii(b.image.cwId, FT50_CWID_LEN),
          IMG_CWID, FT50_CWID_LEN);
  // The numbers are counted from 1, as in the labels, so the record offset uses n - 1.
  for (int n = 1; n <= FT50_AUTODIAL_COUNT; ++n) {
    auto shown = [n](const FT50DATAFILE& doc) {
      std::string digits = GetAutoDialDigits(&doc, n);
      ConvertEFToStarPound(digits);
      return AddSepsToDialString(digits);
    };
    // The four bytes before the digits are not the number.
    setting("Autodial " + std::to_string(n), shown(a), shown(b), IMG_AUTODIAL + FT50_AUTODIAL_SIZE * (n - 1) + 4,
            FT50_AUTODIAL_SIZE - 4);
  }
  for (int n = 0; n < CODEMEM_PAGE_CODES; ++n) {
    // CodeMemSlot turns the index into the stored position, and each slot takes two bytes. The
    // label counts from 1.
    setting("Page code " + std::to_string(n + 1), GetCodeMemString(&a, n), GetCodeMemString(&b, n),
            IMG_CODEMEM + 2 * CodeMemSlot(n), 2);
  }
  setting("Personal ID", GetCodeMemString(&a, CODEMEM_PERSONAL_ID), GetCodeMemString(&b, CODEMEM_PERSONAL_ID),
          IMG_CODEMEM + 2 * CodeMemSlot(CODEMEM_PERSONAL_ID), 2);
}

// The Paging Options dialog's lists and its CW Id "Active" box, by their
// labels.
void ComparePagingOptions(const FT50DATAFILE& a, const FT50DATAFILE& b, DocDiff& d, Explained& ex) {
  for (const PageOptionList& list : PageOptionLists()) {
    const unsigned char va = a.image.*list.byte, vb = b.image.*list.byte;
    if (va == vb) continue;
    auto shown = [&list](unsigned char v) {
      return v < list.entries.size() ? std::string(Tr(list.entries[v])) : Fill(Tr("value %s"), {std::to_string(v)});
    };
    d.settings.push_back({list.label, shown(va), shown(vb)});
    // The list gives its byte as a pointer to a member, so the offset is worked out as the
    // distance of that member from the start of the same image.
    ex.Bytes(kImageAt + static_cast<int>(&(a.image.*list.byte) - a.image.bytes()), 1);
  }
  const bool onA = (a.image.set3507 & SET3507_CWID_ACTIVE) != 0, onB = (b.image.set3507 & SET3507_CWID_ACTIVE) != 0;
  if (onA != onB) {
    d.settings.push_back({kPageCwActiveLabel, onA ? Tr("on") : Tr("off"), onB ? Tr("on") : Tr("off")});
    // Only the "Active" bit is marked; the other bits of set3507 are not this box's to explain.
    ex.Bits(kImageAt + IMG_SET_3507, SET3507_CWID_ACTIVE);
  }
}

// The header fields of the file, by the labels "quorlin-cli info" gives
// them.
void CompareHeader(const FT50DATAFILE& a, const FT50DATAFILE& b, DocDiff& d, Explained& ex) {
  using H = FT50DATAFILE;
  auto text = [](const FT50DATAFILE& doc, int offset, int width) {
    const char* p = reinterpret_cast<const char*>(doc.header + offset);
    // Stops at a zero or at the field's width, as a four-letter tag can fill its field with no
    // zero after it.
    return "\"" + std::string(p, strnlen(p, static_cast<size_t>(width))) + "\"";
  };
  struct Field {
    const char* label;
    int offset;
    int width;
    bool isText;
  };
  static constexpr Field kFields[] = {
      {"Magic", H::HDR_MAGIC, 4, true},
      {"Radio tag", H::HDR_TAG, 4, true},
      {"Version", H::HDR_VERSION, 4, false},
      {"Size", H::HDR_SIZE, 4, false},
      {"Radio name", H::HDR_RADIO_NAME, H::HDR_NUM_CHANS - H::HDR_RADIO_NAME, true},
      {"Channel count", H::HDR_NUM_CHANS, 2, false},
      {"Common record size", H::HDR_COMMON_SIZE, 2, false},
      {"Alpha text size", H::HDR_ALPHA_SIZE, 2, false},
      {"Comment size", H::HDR_COMMENT_SIZE, 2, false},
      {"Common records offset", H::HDR_COMMON_OFS, 4, false},
      {"Alpha texts offset", H::HDR_ALPHA_OFS, 4, false},
      {"Comments offset", H::HDR_COMMENTS_OFS, 4, false},
      {"Image offset", H::HDR_IMAGE_OFS, 4, false},
  };
  for (const Field& f : kFields) {
    // Compares all bytes of the field, also for texts. Two texts that differ only after their
    // closing zero are therefore listed with the same text on both sides.
    if (SameBytes(a.header + f.offset, b.header + f.offset, static_cast<size_t>(f.width))) continue;
    auto value = [&f, &text](const FT50DATAFILE& doc) {
      if (f.isText) return text(doc, f.offset, f.width);
      // Numbers are two or four bytes wide; a width other than 2 is read as four bytes.
      return std::to_string(f.width == 2 ? doc.GetU16(f.offset) : doc.GetU32(f.offset));
    };
    d.settings.push_back({f.label, value(a), value(b)});
    ex.Bytes(f.offset, f.width);
  }
}

// A channel not in use still keeps its stored bytes: one whose bytes differ
// is named, so no byte of a channel is left to the count.
void CompareUnusedChannels(const FT50DATAFILE& a, const FT50DATAFILE& b, DiffScope scope, DocDiff& d,
                           Explained& ex) {
  for (int i = 0; i < FT50_MAX_MEM_CHANS; ++i) {
    // A channel in use on either side has been handled by CompareChannels; taking it here too
    // would list it twice.
    if (GetMemChanUsedBit(&a, i) || GetMemChanUsedBit(&b, i)) continue;
    bool same = SameChannelData(a, i, b, i, scope);
    // For File the common record counts as well, because ExplainChannel marks it and a difference
    // there would otherwise vanish from the report.
    if (scope == DiffScope::File) same = same && SameBytes(a.common[i], b.common[i], DOC_COMMON_SIZE);
    if (same) continue;
    d.unused.push_back(GetMemChanName(&b, i + 1));
    ExplainChannel(ex, i, scope);
  }
}

}  // namespace

DocDiff CompareDocs(const FT50DATAFILE& before, const FT50DATAFILE& after, DiffScope scope) {
  DocDiff d;
  // One mask is shared by all comparers. It is as large as the whole document file, and being on
  // the heap it takes no stack space.
  auto ex = std::make_unique<Explained>();
  CompareChannels(before, after, scope, d, *ex);
  CompareRecords(before, after, d, *ex);
  // The comparers from here on, CompareUnusedChannels aside, append to d.settings, so their order
  // is the order of the lines under "Settings changed:".
  CompareSettings(before, after, scope, d, *ex);
  CompareMemories(before, after, d, *ex);
  ComparePagingOptions(before, after, d, *ex);
  CompareUnusedChannels(before, after, scope, d, *ex);
  if (scope == DiffScope::File) CompareHeader(before, after, d, *ex);
  // Must come after every comparer, since it counts what they left unmarked. For Image the count
  // stops at the bounds of the image, so differences in the header, comments or alpha texts do not
  // appear.
  d.otherBytes = scope == DiffScope::Image ? ex->Unexplained(before, after, kImageAt, kImageAt + FT50_IMAGE_SIZE)
                                           : ex->Unexplained(before, after, 0, DOC_FILE_SIZE);
  return d;
}

std::vector<std::string> DiffReportLines(const DocDiff& d) {
  std::vector<std::string> out;
  // An empty list gives no heading either, so equal documents give no lines at all.
  auto section = [&out](const char* heading, const auto& items, auto line) {
    if (items.empty()) return;
    out.push_back(heading);
    for (const auto& item : items) line(item);
  };
  // Every channel line starts in one column, below "was" and "now".
  const std::string lineIndent = "      ";
  section(Tr("Channels added:"), d.added, [&](const ChannelChange& c) { out.push_back(lineIndent + c.after); });
  section(Tr("Channels removed:"), d.removed, [&](const ChannelChange& c) { out.push_back(lineIndent + c.before); });
  auto wasNow = [&](const ChannelChange& c) {
    out.push_back(Fill(Tr("  was %s"), {c.before}));
    out.push_back(Fill(Tr("  now %s"), {c.after}));
  };
  section(Tr("Channels moved:"), d.moved, wasNow);
  section(Tr("Channels changed:"), d.changed, [&](const ChannelChange& c) {
    // Two equal lines under "was" and "now" would tell nothing, so the channel is written once
    // with its fields in brackets, such as "(tone 100.0 -> 88.5, skip off -> on)".
    if (c.before == c.after) {
      std::string named;
      for (const std::string& f : c.fields) named += (named.empty() ? "" : ", ") + f;
      out.push_back(lineIndent + c.after + "  (" + (named.empty() ? Tr("fields the line does not show") : named) + ")");
    } else {
      wasNow(c);
    }
  });
  section(Tr("VFO and home records changed:"), d.records, [&](const std::string& r) { out.push_back("  " + r); });
  section(Tr("Stored bytes of channels not in use changed:"), d.unused,
          [&](const std::string& name) { out.push_back("  " + name); });
  section(Tr("Settings changed:"), d.settings, [&](const SettingChange& s) {
    // The label is translated here, while the values were put into words when the change was
    // recorded.
    out.push_back("  " + Tr(s.label) + ": " + s.before + " -> " + s.after);
  });
  if (d.otherBytes > 0) out.push_back(Fill(Tr("Other bytes changed: %s"), {std::to_string(d.otherBytes)}));
  return out;
}
