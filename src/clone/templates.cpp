/*
 * Turns a typed name into a template path, writes the current document there, and shortens stored
 * paths for display. SaveTemplateFile relies on WriteTemplateFile for the path and the write,
 * adding only the message on failure. Name limits are counted through CharStarts, in characters
 * rather than bytes.
 */
#include "clone/templates.h"

#include <cstring>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "radio/pathtext.h"

#include "radio/datafile.h"
#include "radio/memchan.h"

namespace {

constexpr char kSeparator = static_cast<char>(std::filesystem::path::preferred_separator);
constexpr std::size_t kNameChars = 8;
constexpr std::size_t kShownChars = 30;

void SetMagic(FT50DATAFILE& doc, const char (&magic)[4]) {
  std::memcpy(doc.header + FT50DATAFILE::HDR_MAGIC, magic, 4);
}

// Where each character of a name begins, and its end: a letter of several
// bytes is one character and is never cut in two.
std::vector<std::size_t> CharStarts(const std::string& s) {
  std::vector<std::size_t> starts;
  for (std::size_t k = 0; k < s.size(); k += PathCharBytes(s, k)) starts.push_back(k);
  // The end offset makes size() - 1 the character count and gives an empty string one valid entry,
  // 0.
  starts.push_back(s.size());
  return starts;
}

}  // namespace

std::string TemplateFileName(const std::string& typed) {
  const std::vector<std::size_t> starts = CharStarts(typed);
  // For "abc" starts is {0,1,2,3}, so min(8, 3) picks offset 3 and the whole name stays.
  std::string name = typed.substr(0, starts[std::min(kNameChars, starts.size() - 1)]);
  name = name.substr(0, name.find('.'));
  name = name.substr(0, name.find(' '));
  return name + ".tpl";
}

std::string TemplatePath(const std::string& folder, const std::string& typed) {
  return folder + kSeparator + TemplateFileName(typed);
}

std::string TemplateItemText(const std::string& templateFile) {
  const std::size_t sep = templateFile.rfind(kSeparator);
  if (sep != std::string::npos) return templateFile.substr(sep + 1);
  const std::vector<std::size_t> starts = CharStarts(templateFile);
  if (starts.size() - 1 <= kShownChars) return templateFile;
  // With 40 characters this is starts[10], leaving the last 30.
  return templateFile.substr(starts[starts.size() - 1 - kShownChars]);
}

WriteResult WriteTemplateFile(CloneEnv& env, const std::string& typed, std::string& path, std::error_code* why) {
  DocState& d = env.doc;
  // A data folder not yet chosen places the template in the user's
  // documents folder, not in the root of the file system.
  path = TemplatePath(env.settings.EffectiveDataDir(), typed);
  // Both paths are set before the write and stay set if it fails.
  d.pszDocPath = path;
  env.settings.pszTemplateFile = path;

  SyncMemCommon(&d.EdDoc);
  // The template magic is in memory only during the write; it is put back before r is checked, so
  // a failure restores it too.
  SetMagic(d.EdDoc, DOC_MAGIC_TPL);
  const WriteResult r = WriteDataFile(d.EdDoc, path, why);
  SetMagic(d.EdDoc, DOC_MAGIC_RDF);
  if (r != WriteResult::Ok) return r;
  d.bDocDirty = 1;
  d.bDocNeedSaveAs = 1;
  return r;
}

int SaveTemplateFile(CloneEnv& env, MessageHost& owner, const std::string& typed) {
  std::string path;
  const WriteResult r = WriteTemplateFile(env, typed, path, nullptr);
  if (r == WriteResult::Ok) return 1;
  owner.ShowMessage(WriteFailureText(r, path), MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
  return 0;
}
