#include "clone/headless.h"

#include "clone/wire.h"

MsgAnswer HeadlessView::ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon,
                                    MsgButtons buttons) {
  return messages_.ShowMessage(text, caption, icon, buttons);
}

std::string HeadlessView::GetText(int id) {
  auto it = texts_.find(id);
  return it == texts_.end() ? std::string() : it->second;
}
void HeadlessView::SetText(int id, const std::string& text) { texts_[id] = text; }
void HeadlessView::SetTextLimit(int, int) {}
int HeadlessView::GetCheck(int id) {
  auto it = checks_.find(id);
  return it == checks_.end() ? 0 : it->second;
}
void HeadlessView::SetCheck(int id, int checked) { checks_[id] = checked ? 1 : 0; }
void HeadlessView::ClearList(int id) {
  lists_[id].clear();
  sels_[id] = -1;
}
void HeadlessView::AddListItem(int id, const std::string& text) { lists_[id].push_back(text); }
int HeadlessView::GetListSel(int id) {
  auto it = sels_.find(id);
  return it == sels_.end() ? -1 : it->second;
}
void HeadlessView::SetListSel(int id, int index) { sels_[id] = index; }
void HeadlessView::Enable(int id, bool on) { enabled_[id] = on; }
void HeadlessView::SetFocus(int id) { focus_ = id; }
void HeadlessView::Beep() {}
void HeadlessView::EndDialog(int result) {
  if (ended_) return;
  ended_ = true;
  result_ = result;
  timers_.clear();
}
void HeadlessView::OpenHelp(int context) {
  if (onHelp) onHelp(context);
}
void HeadlessView::StartTimer(int id, unsigned periodMs) {
  timers_[id] = periodMs;
  ++timerStarts_;
}
void HeadlessView::StopTimer(int id) { timers_.erase(id); }
void HeadlessView::GetClientSize(int, int& width, int& height) {
  width = clientWidth;
  height = clientHeight;
}
void HeadlessView::Repaint(int id) {
  if (onRepaint) onRepaint(id);
}
bool HeadlessView::IsEnabled(int id) const {
  auto it = enabled_.find(id);
  return it == enabled_.end() ? true : it->second;
}
bool HeadlessView::TimerRunning(int id) const { return timers_.count(id) != 0; }

int RunHeadless(CloneDialog& dlg, HeadlessView& view, MsClock& clock, const HeadlessOptions& options) {
  dlg.OnInit(view);
  if (!view.Ended() && options.afterOpen) options.afterOpen();
  unsigned starts = view.TimerStarts();
  std::uint32_t lastTick = clock.NowMs();
  while (!view.Ended()) {
    if (options.stop && options.stop->load()) {
      dlg.OnClose();
      break;
    }
    if (view.TimerRunning(CLONE_TIMER_ID)) {
      if (view.TimerStarts() != starts) {
        // A restarted timer counts its period from now.
        starts = view.TimerStarts();
        lastTick = clock.NowMs();
      }
      dlg.OnCommNotify(CN_RECEIVE);
      if (view.Ended()) break;
      const std::uint32_t now = clock.NowMs();
      if (now - lastTick >= CLONE_TIMER_MS) {
        lastTick = now;
        dlg.OnTimer(CLONE_TIMER_ID);
        if (view.Ended()) break;
      }
    } else {
      starts = view.TimerStarts();
      lastTick = clock.NowMs();
    }
    if (options.eachPass) options.eachPass();
    if (view.Ended()) break;
    clock.SleepMs(options.pollMs);
  }
  return view.Result();
}
