/*
 * Keeps the state of a dialog's controls in maps keyed by control id, so a form can run with no
 * widgets on screen. Setters create a control's entry on first use, while the plain getters look
 * it up without creating one and fall back to a default: empty text, unchecked, enabled, no
 * selection. A list keeps its lines, descriptions and selected line numbers in step through every
 * insert and delete, and choosing a line also writes it to the text map that GetText reads. Timers
 * are only recorded, and messages, nested dialogs, help and repaints are passed to hooks when
 * these are set.
 */
#include "ui/memory_view.h"

#include "radio/utf8text.h"

#include <algorithm>

namespace {

// Uses find rather than operator[], which would insert an entry and could not be called on the
// const maps of the const methods.
template <typename Map>
auto ValueOr(const Map& map, int id, typename Map::mapped_type fallback) {
  auto it = map.find(id);
  return it == map.end() ? fallback : it->second;
}

}  // namespace

std::string MemoryView::GetText(int id) { return ValueOr(texts_, id, std::string()); }

void MemoryView::SetText(int id, const std::string& text) {
  // The limit is for typing: the program's own text is shown whole.
  texts_[id] = text;
  // New text ends an earlier select-all, which applied to the old text.
  allSelected_.erase(id);
}

// With a limit of 2, a text of three two-byte characters keeps the first two, four bytes in all.
// Cutting by bytes could split a character.
void MemoryView::StoreTyped(int id, const std::string& text) {
  // The limit counts characters, not the bytes of their UTF-8.
  const int limit = Limit(id);
  const std::u32string chars = Utf8Chars(text);
  if (limit > 0 && chars.size() > static_cast<std::size_t>(limit)) {
    std::string kept;
    for (std::size_t i = 0; i < static_cast<std::size_t>(limit); ++i) AppendUtf8Char(kept, chars[i]);
    texts_[id] = kept;
  } else {
    texts_[id] = text;
  }
  allSelected_.erase(id);
}

// Negative limits are stored as 0, which StoreTyped takes as no limit.
void MemoryView::SetTextLimit(int id, int chars) { limits_[id] = chars > 0 ? chars : 0; }

int MemoryView::Limit(int id) const { return ValueOr(limits_, id, 0); }

void MemoryView::SelectAllText(int id) { allSelected_[id] = true; }

bool MemoryView::AllSelected(int id) const { return ValueOr(allSelected_, id, false); }

int MemoryView::GetCheck(int id) { return ValueOr(checks_, id, 0); }

void MemoryView::SetCheck(int id, int checked) {
  // The id stays in the set when the control is later set to 0 or 1, so ThreeState still tells
  // that it can show the third state.
  if (checked == kCheckUndecided) threeState_.insert(id);
  checks_[id] = checked == kCheckUndecided ? kCheckUndecided : checked ? 1 : 0;
}

bool MemoryView::ThreeState(int id) const { return threeState_.count(id) != 0; }

void MemoryView::ClearList(int id) {
  List& l = lists_[id];
  l.items.clear();
  l.descriptions.clear();
  l.sel.clear();
  l.top = 0;
  // The text mirrors the chosen line, so it goes with the lines.
  texts_.erase(id);
}

void MemoryView::AddListItem(int id, const std::string& text) {
  List& l = lists_[id];
  l.items.push_back(text);
  l.descriptions.emplace_back();
}

void MemoryView::InsertListItem(int id, int index, const std::string& text) {
  List& l = lists_[id];
  const int count = static_cast<int>(l.items.size());
  if (index < 0 || index > count) index = count;
  l.items.insert(l.items.begin() + index, text);
  l.descriptions.insert(l.descriptions.begin() + index, std::string());
  // Set elements cannot be changed in place, so the shifted selection is built anew. Inserting at
  // 1 turns selected lines {0, 1, 3} into {0, 2, 4}.
  std::set<int> moved;
  for (int s : l.sel) moved.insert(s >= index ? s + 1 : s);
  l.sel = std::move(moved);
}

void MemoryView::DeleteListItem(int id, int index) {
  List& l = lists_[id];
  const int count = static_cast<int>(l.items.size());
  if (index < 0 || index >= count) return;
  l.items.erase(l.items.begin() + index);
  l.descriptions.erase(l.descriptions.begin() + index);
  std::set<int> moved;
  for (int s : l.sel) {
    if (s != index) moved.insert(s > index ? s - 1 : s);
  }
  l.sel = std::move(moved);
  // count was taken before the erase, so the last remaining line is count - 2; max covers the list
  // that is now empty.
  l.top = std::clamp(l.top, 0, std::max(0, count - 2));
}

void MemoryView::SetListItemDescription(int id, int index, const std::string& text) {
  List& l = lists_[id];
  if (index >= 0 && index < static_cast<int>(l.descriptions.size())) {
    l.descriptions[static_cast<std::size_t>(index)] = text;
  }
}

std::string MemoryView::ListItemDescription(int id, int index) const {
  auto it = lists_.find(id);
  if (it == lists_.end() || index < 0 || index >= static_cast<int>(it->second.descriptions.size())) return {};
  return it->second.descriptions[static_cast<std::size_t>(index)];
}

int MemoryView::GetListCount(int id) {
  auto it = lists_.find(id);
  return it == lists_.end() ? 0 : static_cast<int>(it->second.items.size());
}

std::string MemoryView::GetListItem(int id, int index) {
  auto it = lists_.find(id);
  if (it == lists_.end() || index < 0 || index >= static_cast<int>(it->second.items.size())) return {};
  return it->second.items[static_cast<std::size_t>(index)];
}

int MemoryView::GetListSel(int id) {
  auto it = lists_.find(id);
  // The set is ordered, so its first element is the lowest selected line.
  return it == lists_.end() || it->second.sel.empty() ? -1 : *it->second.sel.begin();
}

// An index outside the entries, such as -1, clears the selection.
void MemoryView::SetListSel(int id, int index) { SetListSelection(id, {index}); }

std::vector<int> MemoryView::GetListSelection(int id) {
  auto it = lists_.find(id);
  return it == lists_.end() ? std::vector<int>() : std::vector<int>(it->second.sel.begin(), it->second.sel.end());
}

void MemoryView::SetListSelection(int id, const std::vector<int>& lines) {
  List& l = lists_[id];
  l.sel.clear();
  for (int i : lines) {
    if (i >= 0 && i < static_cast<int>(l.items.size())) l.sel.insert(i);
  }
  // A chosen line is the list's text (the edit field of a combo box shows
  // it); no selection leaves the text as it was.
  if (!l.sel.empty()) texts_[id] = l.items[static_cast<std::size_t>(*l.sel.begin())];
}

int MemoryView::GetListTop(int id) {
  auto it = lists_.find(id);
  return it == lists_.end() ? 0 : it->second.top;
}

void MemoryView::SetListTop(int id, int index) {
  List& l = lists_[id];
  // With five lines an index of 9 gives 4; an empty list gives 0.
  l.top = std::clamp(index, 0, std::max(0, static_cast<int>(l.items.size()) - 1));
}

void MemoryView::SetRedraw(int id, bool on) { lists_[id].redraw = on; }

bool MemoryView::RedrawOn(int id) const {
  auto it = lists_.find(id);
  return it == lists_.end() || it->second.redraw;
}

void MemoryView::SetTabStops(int id, const std::vector<int>& stops) { lists_[id].tabStops = stops; }

std::vector<int> MemoryView::TabStops(int id) const {
  auto it = lists_.find(id);
  return it == lists_.end() ? std::vector<int>() : it->second.tabStops;
}

std::vector<std::string> MemoryView::Items(int id) const {
  auto it = lists_.find(id);
  return it == lists_.end() ? std::vector<std::string>() : it->second.items;
}

void MemoryView::Enable(int id, bool on) {
  enabled_[id] = on;
  // A control that is turned off gives up the focus, as on screen.
  if (!on && focus_ == id) focus_ = 0;
}

bool MemoryView::IsEnabled(int id) { return ValueOr(enabled_, id, true); }

void MemoryView::SetFocus(int id) {
  if (IsEnabled(id)) focus_ = id;
}

void MemoryView::EndDialog(int result) {
  // The first result stands; later calls change nothing.
  if (ended_) return;
  ended_ = true;
  result_ = result;
  timers_.clear();
}

void MemoryView::OpenHelp(int context) {
  if (onHelp) onHelp(context);
}

void MemoryView::StartTimer(int id, unsigned periodMs) {
  timers_[id] = periodMs;
  ++timerStarts_;
}

void MemoryView::StopTimer(int id) { timers_.erase(id); }

void MemoryView::GetClientSize(int, int& width, int& height) {
  width = clientWidth;
  height = clientHeight;
}

void MemoryView::Repaint(int id) {
  if (onRepaint) onRepaint(id);
}

MsgAnswer MemoryView::ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon,
                                  MsgButtons buttons) {
  if (messages_) return messages_->ShowMessage(text, caption, icon, buttons);
  // Without a host, a box that offers a choice is answered with Cancel.
  return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
}

int MemoryView::RunDialog(Form& form, DialogKind kind) { return runDialog ? runDialog(form, kind) : -1; }
