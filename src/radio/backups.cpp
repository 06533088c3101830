/*
 * Keeps a folder of dated copies of a radio's data and drops the oldest ones past a limit.
 * SaveBackup tries one name after another until WriteNew can make a new file, then lists the
 * folder and removes the excess. The name alone carries the order: BackupFileName writes it and
 * ParseBackupName reads it back, so the two must change together. A file whose name does not parse
 * stays out of the list and so out of the removal.
 */
#include "radio/backups.h"
#include "radio/catalog.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <tuple>

#include "radio/memchan.h"
#include "radio/newfile.h"
#include "radio/pathtext.h"
#include "radio/sysreason.h"

namespace fs = std::filesystem;

namespace {

// ParseBackupName takes at most three digits, so files numbered above this would not be listed.
constexpr int kMaxSequence = 999;

// The order of a backup's name: its time stamp, then its sequence number;
// nothing when the name is not a backup's.
struct BackupKey {
  std::string stamp;  // "2026-12-24_153012"
  int sequence = 1;
  // The stamp has a fixed width with the year first, so text order is time order. The sequence is
  // compared as a number, since as text "10" would come before "2".
  bool operator<(const BackupKey& o) const { return std::tie(stamp, sequence) < std::tie(o.stamp, o.sequence); }
};

bool Digits(const std::string& s, size_t from, size_t count) {
  if (from + count > s.size()) return false;
  for (size_t i = from; i < from + count; ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

bool ParseBackupName(const std::string& name, BackupKey& key) {
  // YYYY-MM-DD_HHMMSS[-N].rdf
  if (name.size() < 21 || !Digits(name, 0, 4) || name[4] != '-' || !Digits(name, 5, 2) || name[7] != '-' ||
      !Digits(name, 8, 2) || name[10] != '_' || !Digits(name, 11, 6))
    return false;
  if (name.compare(name.size() - 4, 4, ".rdf") != 0) return false;
  key.stamp = name.substr(0, 17);
  // What lies between the 17 characters of the stamp and the 4 of ".rdf": nothing, or a part such
  // as "-2".
  const std::string rest = name.substr(17, name.size() - 21);
  if (rest.empty()) {
    key.sequence = 1;
    return true;
  }
  // One to three digits without a leading zero, so stoi cannot overflow. "-1" gets through here
  // but is refused below, because the first backup carries no number.
  if (rest.size() < 2 || rest.size() > 4 || rest[0] != '-' || !Digits(rest, 1, rest.size() - 1) || rest[1] == '0')
    return false;
  key.sequence = std::stoi(rest.substr(1));
  return key.sequence >= 2;
}

std::tm LocalTime(std::time_t t) {
  std::tm out{};
#ifdef _WIN32
  localtime_s(&out, &t);
#else
  localtime_r(&t, &out);
#endif
  return out;
}

// Writes the record to path, which must not exist yet; removes what it made
// when a byte does not reach the disk.  EEXIST in err when the name is taken.
bool WriteNew(const FT50DATAFILE& doc, const std::string& path, int& err) {
  errno = 0;
  // The open fails when the file exists, so no file is ever replaced.
  std::FILE* f = OpenNewFile(path);
  if (!f) {
    err = errno;
    return false;
  }
  const bool written = std::fwrite(doc.bytes(), 1, DOC_FILE_SIZE, f) == static_cast<size_t>(DOC_FILE_SIZE) &&
                       std::fflush(f) == 0;
  // Taken before fclose, which may change errno.
  err = errno;
  const bool closed = std::fclose(f) == 0;
  if (written && closed) return true;
  if (err == 0) err = errno != 0 ? errno : EIO;
  std::error_code ec;
  fs::remove(FsPath(path), ec);
  return false;
}

}  // namespace

std::string BackupFileName(const std::tm& t, int sequence) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d_%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                t.tm_hour, t.tm_min, t.tm_sec);
  std::string name = buf;
  if (sequence > 1) name += "-" + std::to_string(sequence);
  return name + ".rdf";
}

std::vector<std::string> ListBackups(const std::string& folder) {
  std::vector<std::pair<BackupKey, std::string>> found;
  std::error_code ec;
  fs::directory_iterator it(FsPath(folder), ec);
  if (ec) return {};
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::error_code fileEc;
    // A separate error code lets one unreadable entry be passed over without ending the listing.
    if (!it->is_regular_file(fileEc)) continue;
    BackupKey key;
    const std::string name = PathText(it->path().filename());
    if (ParseBackupName(name, key)) found.emplace_back(key, PathText(it->path()));
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> paths;
  for (auto& f : found) paths.push_back(std::move(f.second));
  return paths;
}

BackupResult SaveBackup(const FT50DATAFILE& doc, const std::string& folder, std::time_t now, int keep) {
  BackupResult r;
  const fs::path dir = FsPath(folder);
  r.path = folder;
  if (folder.empty()) {
    r.error = Tr("No folder for backups is known.");
    return r;
  }
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    r.error = SystemReasonText(ec);
    return r;
  }
  // SyncMemCommon works on a copy, so the caller's record stays as it is.
  FT50DATAFILE copy = doc;
  SyncMemCommon(&copy);
  const std::tm t = LocalTime(now);
  for (int seq = 1; seq <= kMaxSequence; ++seq) {
    r.path = PathText(dir / BackupFileName(t, seq));
    int err = 0;
    if (WriteNew(copy, r.path, err)) {
      r.ok = true;
      break;
    }
    // Only a taken name leads to the next number; another error ends the save at once.
    if (err != EEXIST) {
      r.error = SystemReasonText(std::error_code(err, std::generic_category()));
      return r;
    }
  }
  if (!r.ok) {
    r.error = Tr("Too many backups in the same second.");
    return r;
  }
  const std::vector<std::string> all = ListBackups(folder);
  // With 53 backups and a keep of 50, the first 3 go. Comparing first keeps the unsigned
  // subtraction from wrapping.
  const size_t excess = all.size() > static_cast<size_t>(keep) ? all.size() - static_cast<size_t>(keep) : 0;
  for (size_t i = 0; i < excess; ++i) {
    // After the clock was set back, the new backup can sort among the oldest.
    if (all[i] == r.path) continue;  // never the one just made
    // A failed removal is ignored: the new backup is already saved and r.ok stays true.
    fs::remove(FsPath(all[i]), ec);
  }
  return r;
}

std::string BackupFailureText(const BackupResult& r) {
  // TRANSLATORS: the backup's path, then the system's reason.
  return Fill(Tr("The data was read, but its backup could not be saved:\n%s\n%s"), {r.path, r.error});
}
