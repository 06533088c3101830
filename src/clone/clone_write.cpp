#include "clone/clone_write.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>

#include "clone/comm_notify.h"
#include "clone/templates.h"
#include "clone/timing.h"
#include "radio/datafile.h"
#include "radio/text.h"

void ApplyFT50Template(FT50DATA* image, const FT50DATA* templateImage, const std::string& templateFile) {
  for (const ImageRegion& r : FT50_RADIO_SPECIFIC_REGIONS)
    std::memcpy(image->bytes() + r.offset, templateImage->bytes() + r.offset, static_cast<std::size_t>(r.size));
  // Radios for the USA are told so by one byte of the configuration block.
  std::string name = std::filesystem::path(templateFile).stem().string();
  if (name.size() > 8) name.resize(8);
  if (ToUpperAscii(name) == "USA") image->bytes()[IMG_USA_FLAG] = 1;
}

DlgWriteFT50::DlgWriteFT50(CloneEnv& env, CloneHost& host, FT50DATA* image)
    : env_(env), host_(host), image_(image) {}

void DlgWriteFT50::End(int result) {
  if (ended_) return;
  ended_ = true;
  result_ = result;
  view_->EndDialog(result);
}

bool DlgWriteFT50::OnInit(FormView& view) {
  view_ = &view;
  barWindow_.view = &view;
  ended_ = false;
  result_ = -1;
  bar_.PcBarInit(&barWindow_, CLONE_STREAM_SIZE);
  SetTemplateItem(view, env_.settings);
  useTemplateAtOpen_ = env_.settings.bUseTemplate ? 1 : 0;
  view.SetCheck(IDC_USE_TEMPLATE, useTemplateAtOpen_);
  state_ = kIdle;
  if (!StartCommNotify(view, env_.port, bar_)) End(-1);
  return false;
}

void DlgWriteFT50::OnCommNotify(unsigned bits) {
  if (ended_) return;
  if (bits & CN_RECEIVE) ReceiveStep();
  // A pending line event needs no action: the echo is counted, not checked.
}

void DlgWriteFT50::OnTimer(int id) {
  if (ended_ || id != CLONE_TIMER_ID) return;
  if (state_ == kEcho || state_ == kAck) {
    const short left = timeout_--;
    if (left == 0) GiveUp(kTimeout);
  }
  if (!ended_) ReceiveStep();
}

void DlgWriteFT50::OnCommand(int id) {
  if (ended_) return;
  switch (id) {
    case IDOK:
      if (state_ == kIdle) Ok();
      break;
    case IDCANCEL:
      StopCommNotify(*view_, env_.port, nullptr, 0);
      End(-1);
      break;
    case IDC_BROWSE_TEMPLATE:
      if (BrowseTemplate(host_, env_.settings)) env_.profile.Set(pszIniTemplateFile, env_.settings.pszTemplateFile);
      SetTemplateItem(*view_, env_.settings);
      break;
    case IDHELP:
      view_->OpenHelp(HELP_CLONE_WRITE);
      break;
    default:
      break;
  }
}

void DlgWriteFT50::OnClose() {
  if (ended_) return;
  StopCommNotify(*view_, env_.port, nullptr, 0);
  End(-1);
}

void DlgWriteFT50::Ok() {
  Settings& s = env_.settings;
  s.bUseTemplate = view_->GetCheck(IDC_USE_TEMPLATE) ? 1 : 0;
  if (s.bUseTemplate != useTemplateAtOpen_) env_.profile.Set(pszIniUseTemplate, s.bUseTemplate ? "1" : "0");
  if (s.bUseTemplate) {
    if (s.pszTemplateFile.empty()) {
      view_->ShowMessage(kNoTemplate, MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
      return;
    }
    std::unique_ptr<FT50DATAFILE> tpl(new (std::nothrow) FT50DATAFILE());
    if (!tpl) {
      view_->ShowMessage(kOutOfMemory, MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
      End(-1);
      return;
    }
    if (!LoadTplFile(*view_, tpl.get(), s.pszTemplateFile)) return;
    ApplyFT50Template(image_, &tpl->image, s.pszTemplateFile);
  }
  EnableControls(false);
  CommPort& port = env_.port;
  port.Flush(CommPort::Transmit);
  port.Flush(CommPort::Receive);
  port.TakeError();
  port.Flush(CommPort::Transmit);
  port.Flush(CommPort::Receive);

  sent_ = SendBlock(0);
  total_ = 0;
  echoes_ = 0;
  state_ = kEcho;
  blockIndex_ = 0;
  timeout_ = kTimeoutTicks;
  blockCount_ = CLONE_NUM_BLOCKS;
  bar_.PcBarInit(&barWindow_, CLONE_STREAM_SIZE);
}

void DlgWriteFT50::EnableControls(bool on) {
  view_->Enable(IDC_USE_TEMPLATE, on);
  view_->Enable(IDC_BROWSE_TEMPLATE, on);
  view_->Enable(IDOK, on);
  view_->Enable(IDCANCEL, on);
}

void DlgWriteFT50::GiveUp(const char* text) {
  StopCommNotify(*view_, env_.port, text, 0);
  state_ = kIdle;
  blockIndex_ = 0;
  total_ = 0;
  bar_.PcBarNewDone(0);
  EnableControls(true);
  if (!StartCommNotify(*view_, env_.port, bar_)) End(-1);
}

void DlgWriteFT50::ReceiveStep() {
  CommPort& port = env_.port;
  switch (state_) {
    case kIdle:
      port.Flush(CommPort::Receive);
      break;
    case kEcho: {
      // The echo of what we sent: counted, never compared.
      const int want = std::min(static_cast<int>(sizeof scratch_), sent_ - echoes_);
      if (want <= 0) break;
      const int got = port.Read(scratch_, want);
      if (got <= 0) break;
      const int n = std::min(got, want);
      echoes_ += n;
      total_ += n;
      bar_.PcBarNewDone(total_);
      if (echoes_ < sent_) break;
      if (blockIndex_ == 5 && total_ < BlockOffset[6]) {
        timeout_ = kTimeoutTicks;
        echoes_ = 0;
        sent_ = SendBlock(5);
      } else {
        state_ = kAck;
      }
      break;
    }
    case kAck: {
      unsigned char byte = 0;
      if (port.Read(&byte, 1) <= 0) break;
      if (byte != CLONE_ACK) {
        GiveUp(kNak);
        break;
      }
      port.Flush(CommPort::Receive);
      ++blockIndex_;
      state_ = kEcho;
      if (blockIndex_ >= blockCount_) {
        SendBlock(CLONE_CHECKSUM_BLOCK);
        End(0);
      } else {
        timeout_ = kTimeoutTicks;
        sent_ = SendBlock(blockIndex_);
        echoes_ = 0;
      }
      break;
    }
    default:
      break;
  }
}

int DlgWriteFT50::SendBlock(int block) {
  CommPort& port = env_.port;
  const unsigned char* img = image_->bytes();
  if (block < 0 || block > CLONE_CHECKSUM_BLOCK) return 0;
  if (block == CLONE_CHECKSUM_BLOCK) {
    const unsigned char sum = static_cast<unsigned char>(checksum_ & 0xFF);
    const int n = port.Write(&sum, 1);
    // The byte must be on the line before the queues are discarded.
    port.Drain();
    port.Flush(CommPort::Transmit);
    port.Flush(CommPort::Receive);
    return n;
  }
  const unsigned char* data;
  int count;
  if (block == 0) {
    checksum_ = 0;
    port.Flush(CommPort::Transmit);
    port.Flush(CommPort::Receive);
    data = img + BlockWriteImageOffset[0];
    count = BlockSize[0];
  } else if (block == 5) {
    if (block5Pos_ + BLOCK5_PIECE > BlockSize[5]) return 0;  // block 5 is complete
    DelayMilliSecs(env_.clock, SendPauseMs[5]);
    data = img + BlockWriteImageOffset[5] + block5Pos_;
    count = BLOCK5_PIECE;
    block5Pos_ += BLOCK5_PIECE;
  } else {
    if (block == 4) block5Pos_ = 0;
    DelayMilliSecs(env_.clock, SendPauseMs[block]);
    data = img + BlockWriteImageOffset[block];
    count = BlockSize[block];
  }
  const int n = port.Write(data, count);
  // The checksum covers every byte of the stream, the header block included,
  // as the radio counts them.
  for (int i = 0; i < count; ++i) checksum_ = static_cast<std::uint16_t>(checksum_ + data[i]);
  return n;
}
