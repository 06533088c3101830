/*
 * Derives template names and labels by cutting strings alone, without looking at the disk.
 */
#include "clone/templates.h"

#include <filesystem>

namespace {

constexpr char kSeparator = static_cast<char>(std::filesystem::path::preferred_separator);
constexpr std::size_t kNameChars = 8;
constexpr std::size_t kShownChars = 30;

}  // namespace

std::string TemplateFileName(const std::string& typed) {
  std::string name = typed.substr(0, kNameChars);
  // With no dot, find returns npos and substr keeps everything; a leading dot or blank leaves only
  // ".tpl".
  name = name.substr(0, name.find('.'));
  name = name.substr(0, name.find(' '));
  return name + ".tpl";
}

std::string TemplatePath(const std::string& folder, const std::string& typed) {
  return folder + kSeparator + TemplateFileName(typed);
}

std::string TemplateItemText(const std::string& templateFile) {
  const std::size_t sep = templateFile.rfind(kSeparator);
  // A path ending in the separator yields an empty label.
  if (sep != std::string::npos) return templateFile.substr(sep + 1);
  if (templateFile.size() <= kShownChars) return templateFile;
  return templateFile.substr(templateFile.size() - kShownChars);
}
