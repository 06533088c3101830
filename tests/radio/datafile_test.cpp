// Radio data and template files: the header of a new document, the checked
// loaders with their messages, and the writer that never leaves a broken
// file behind.

#include <gtest/gtest.h>

#include "common/small_disk.h"
#include "common/temp_dir.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/doc_fixture.h"
#include "common/scripted_messages.h"
#include "radio/doctext.h"
#include "radio/pathtext.h"
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<unsigned char>;

class DataFileTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  static void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream(FsPath(path), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
  }
  static Bytes ReadBytes(const std::string& path) {
    std::ifstream in(FsPath(path), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static Bytes DocBytes(const FT50DATAFILE& doc) { return Bytes(doc.bytes(), doc.bytes() + DOC_FILE_SIZE); }
  // Names in the folder, to see that no temporary file is left behind.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  TempDir tmp_;
  // Initialised from tmp_, so it has to stay declared after it.
  const fs::path dir_ = tmp_.path();
};

TEST_F(DataFileTest, NewDocumentHeader) {
  FT50DATAFILE doc;
  // A non-zero filling shows any byte that InitNewDocHeader leaves unwritten.
  std::memset(&doc, 0xAB, sizeof doc);
  InitNewDocHeader(&doc);
  Bytes expect(DOC_HEADER_SIZE, 0);
  // Writes b over the zeros at offset at, so a header byte that no call below covers is expected
  // to be zero.
  auto put = [&](int at, Bytes b) { std::copy(b.begin(), b.end(), expect.begin() + at); };
  put(0, {'R', 'D', 'F', 0});
  put(4, {'F', 'T', '5', '0'});
  put(8, {1, 0, 0, 0});
  put(12, {0xE0, 0x23, 0, 0});  // 9184
  put(16, {'Y', 'a', 'e', 's', 'u', ' ', 'F', 'T', '-', '5', '0'});
  put(56, {110, 0, 12, 0, 5, 0, 32, 0});
  // The offsets agree with the sizes at 56: 180 + 110 * 12 = 1500, 5114 + 110 * 5 = 5664 and 5664
  // + 110 * 32 = 9184, the end of the file.
  put(64, {180, 0, 0, 0, 0xFA, 0x13, 0, 0, 0x20, 0x16, 0, 0, 0xDC, 0x05, 0, 0});  // 180 5114 5664 1500
  EXPECT_EQ(Bytes(doc.header, doc.header + DOC_HEADER_SIZE), expect);
  EXPECT_EQ(DocBytes(doc), [&] {
    Bytes all(DOC_FILE_SIZE, 0);
    std::copy(expect.begin(), expect.end(), all.begin());
    return all;
  }()) << "everything after the header is zero";
}

// A document whose every byte outside the checked header fields is random,
// so anything the program does not rebuild must come back as it went.
FT50DATAFILE RandomDoc(unsigned seed) {
  FT50DATAFILE doc;
  std::mt19937 rng(seed);
  for (int k = 0; k < DOC_FILE_SIZE; ++k) doc.bytes()[k] = static_cast<unsigned char>(rng());
  // These three fields are the ones the loader checks. They are set after the loop, which has just
  // overwritten them, or the saved file would be refused on loading.
  std::memcpy(doc.header, DOC_MAGIC_RDF, 4);
  std::memcpy(doc.header + 4, DOC_RADIO_TAG, 4);
  doc.SetU32(FT50DATAFILE::HDR_SIZE, DOC_FILE_SIZE);
  return doc;
}

TEST_F(DataFileTest, SaveAndReloadKeepEveryByteButTheCommonRecords) {
  for (unsigned seed : {1u, 2u, 3u}) {
    FT50DATAFILE original = RandomDoc(seed);
    FT50DATAFILE saved = original;
    ScriptedMessages host;
    ASSERT_EQ(SaveDataFile(host, &saved, Path("a.rdf")), 1);
    EXPECT_TRUE(host.shown.empty());

    FT50DATAFILE expect = original;
    // The file is expected to hold the common records as SyncMemCommon rebuilds them, not the
    // random ones of the original.
    SyncMemCommon(&expect);
    EXPECT_EQ(ReadBytes(Path("a.rdf")), DocBytes(expect));

    auto loaded = std::make_unique<FT50DATAFILE>();
    ASSERT_EQ(LoadRdfFile(host, loaded.get(), Path("a.rdf")), 1);
    const Bytes before = DocBytes(original), after = DocBytes(*loaded);
    for (int k = 0; k < DOC_FILE_SIZE; ++k) {
      // Bytes 180 to 1499 are rebuilt on saving, so the random originals there do not come back.
      if (k >= DOC_COMMON_OFS && k < DOC_IMAGE_OFS) continue;
      ASSERT_EQ(after[k], before[k]) << "document offset " << k;
    }
    // Saving the loaded document again changes nothing.
    ASSERT_EQ(SaveDataFile(host, loaded.get(), Path("b.rdf")), 1);
    // Rebuilding from an unchanged record gives the same bytes, so saving twice must not drift.
    EXPECT_EQ(ReadBytes(Path("b.rdf")), ReadBytes(Path("a.rdf")));
  }
}

TEST_F(DataFileTest, NewDocumentSavedIsHeaderFactoryImageAndItsOneCommonRecord) {
  FT50DATAFILE doc = NewDoc();
  ScriptedMessages host;
  ASSERT_EQ(SaveDataFile(host, &doc, Path("new.rdf")), 1);
  const Bytes file = ReadBytes(Path("new.rdf"));
  ASSERT_EQ(file.size(), 9184u);
  EXPECT_EQ(Bytes(file.begin() + 180, file.begin() + 192),
            (Bytes{0x01, 0, 0x00, 0xBA, 0xDB, 0x00, 0x00, 0xBA, 0xDB, 0x00, 0x75, 0x03}));
  // The table has room for 110 records of 12 bytes. One is filled, which leaves 109 * 12 = 1308
  // zero bytes up to the image at 1500.
  EXPECT_EQ(Bytes(file.begin() + 192, file.begin() + 1500), Bytes(1308, 0));
  EXPECT_EQ(Bytes(file.begin() + 1500, file.begin() + 5094),
            Bytes(FT50FactoryImage.bytes(), FT50FactoryImage.bytes() + FT50_IMAGE_SIZE));
  EXPECT_EQ(Bytes(file.begin() + 5094, file.end()), Bytes(9184 - 5094, 0));
}

// A valid file's bytes with one header field changed.
Bytes ValidFile(const char* magic = "RDF") {
  FT50DATAFILE doc = NewDoc();
  // Copies the terminating zero too, so magic has to be three characters long.
  std::memcpy(doc.header, magic, 4);
  SyncMemCommon(&doc);
  return Bytes(doc.bytes(), doc.bytes() + DOC_FILE_SIZE);
}

Bytes With(Bytes b, int offset, const Bytes& field) {
  // b is a copy, so the caller's bytes stay as they were. The field must fit: offset +
  // field.size() may not pass the end of b, since std::copy does not grow it.
  std::copy(field.begin(), field.end(), b.begin() + offset);
  return b;
}

Bytes Cut(Bytes b, std::size_t n) {
  b.resize(n);
  return b;
}

TEST_F(DataFileTest, HostileFilesGiveTheirMessageInCheckOrder) {
  const std::string path = Path("x.rdf");
  const Bytes good = ValidFile();
  Bytes otherName = With(good, 4, {'F', 'T', '5', '1'});
  // Offsets 16 to 55 hold the name. The byte after them is the low half of the channel count, 110,
  // which is the letter n, so a read past the field would add an n to the message.
  otherName = With(otherName, 16, Bytes(40, 'Z'));  // no terminator in the field

  struct Case {
    const char* what;
    Bytes file;
    std::string message;
  };
  const std::string notRdf = "Not a radio data file:\n" + path;
  // The checks run in the order magic, radio tag, size field, body length, and rows with two
  // faults expect the message of the earlier one. 0xDF 0x23 is 9183, one below the right 9184. The
  // row with a high byte set has 9184 in its low 16 bits, so it is refused only if all four bytes
  // are compared.
  std::vector<Case> cases = {
      {"empty", {}, notRdf},
      {"wrong magic", With(good, 0, {'R', 'D', 'X'}), notRdf},
      {"magic in lower case", With(good, 0, {'r', 'd', 'f'}), notRdf},
      {"magic without its zero", With(good, 3, {' '}), notRdf},
      {"a template", ValidFile("TPL"), notRdf},
      {"wrong magic before wrong tag", With(With(good, 0, {'X'}), 4, {'X'}), notRdf},
      {"other radio", With(With(good, 4, {'V', 'X', '8', ' '}), 16, {'V', 'X', '-', '8', 0, 0, 0, 0, 0, 0, 0}),
       "Radio data file for different radio:\nVX-8"},
      {"other radio, name filling its field", otherName,
       "Radio data file for different radio:\n" + std::string(40, 'Z')},
      {"wrong tag before wrong size", With(With(good, 4, {'f'}), 12, {0}), "Radio data file for different radio:\nYaesu FT-50"},
      {"size 9183", With(good, 12, {0xDF, 0x23, 0, 0}), "Radio data file has invalid header"},
      {"size 0", With(good, 12, {0, 0, 0, 0}), "Radio data file has invalid header"},
      {"size with a high byte", With(good, 12, {0xE0, 0x23, 0, 1}), "Radio data file has invalid header"},
      {"wrong size before short body", Cut(With(good, 12, {1}), 200), "Radio data file has invalid header"},
      {"header only", Cut(good, 180), "Radio data file has invalid format"},
      {"one byte short", Cut(good, 9183), "Radio data file has invalid format"},
  };
  // Cut inside and at the end of each header field.
  for (std::size_t n : {1u, 3u, 4u, 7u, 8u, 12u, 16u, 56u, 58u, 64u, 76u, 80u, 100u, 179u}) {
    // These lengths are all below 180, so the file counts as not of this kind even where its magic
    // survived; from 180 on, a missing body is a format error.
    cases.push_back({"cut", Cut(good, n), notRdf});
  }
  for (const Case& c : cases) {
    WriteBytes(path, c.file);
    auto doc = std::make_unique<FT50DATAFILE>();
    ScriptedMessages host;
    EXPECT_EQ(LoadRdfFile(host, doc.get(), path), 0) << c.what << " " << c.file.size();
    ASSERT_EQ(host.shown.size(), 1u) << c.what;
    EXPECT_EQ(host.shown[0].text, c.message) << c.what << " " << c.file.size();
    EXPECT_EQ(host.shown[0].caption, "Quorlin");
    EXPECT_EQ(host.shown[0].icon, MsgIcon::Error);
    EXPECT_EQ(host.shown[0].buttons, MsgButtons::Ok);
  }
}

// The parser alone, as the merge and the fuzzers use it: each check gives
// its status, a failure leaves the record as it was, and the parser reads no
// byte past the end it is given (each buffer here is exactly its length, so
// the sanitizer build sees a byte too far).
TEST_F(DataFileTest, ParserStatusAndRecordUntouchedOnFailure) {
  const Bytes good = ValidFile();
  struct Case {
    const char* what;
    DataFileKind kind;
    Bytes file;
    DataFileStatus status;
    std::string radioName;
  };
  // Zeroing the byte at 13 turns the size 0x23E0 (9184) into 0x00E0 (224). In these rows the radio
  // name is filled only for OtherRadio.
  const Case cases[] = {
      {"good", DataFileKind::Rdf, good, DataFileStatus::Ok, ""},
      {"good with trailing bytes", DataFileKind::Rdf, [&] { Bytes b = good; b.resize(9300, 0xEE); return b; }(),
       DataFileStatus::Ok, ""},
      {"short header", DataFileKind::Rdf, Cut(good, 179), DataFileStatus::NotThisKind, ""},
      {"template as data file", DataFileKind::Rdf, ValidFile("TPL"), DataFileStatus::NotThisKind, ""},
      {"data file as template", DataFileKind::Tpl, good, DataFileStatus::NotThisKind, ""},
      {"other radio", DataFileKind::Tpl, With(With(ValidFile("TPL"), 4, {'X'}), 16, Bytes(40, 'N')),
       DataFileStatus::OtherRadio, std::string(40, 'N')},
      {"bad size field", DataFileKind::Rdf, With(good, 13, {0}), DataFileStatus::BadHeader, ""},
      {"header only", DataFileKind::Rdf, Cut(good, 180), DataFileStatus::BadFormat, ""},
      {"one byte short", DataFileKind::Tpl, Cut(ValidFile("TPL"), 9183), DataFileStatus::BadFormat, ""},
  };
  for (const Case& c : cases) {
    // A vector may own spare capacity past its size, where a stray read goes unseen; this array
    // ends where the file ends.
    auto exact = std::make_unique<unsigned char[]>(c.file.size() + (c.file.empty() ? 1 : 0));
    std::copy(c.file.begin(), c.file.end(), exact.get());
    auto doc = std::make_unique<FT50DATAFILE>();
    // The pattern tells an untouched record from one that was zeroed on failure.
    std::memset(doc.get(), 0x5A, sizeof *doc);
    const DataFileResult r = ParseDataFile(c.kind, exact.get(), c.file.size(), doc.get());
    EXPECT_EQ(r.status, c.status) << c.what;
    EXPECT_EQ(r.radioName, c.radioName) << c.what;
    EXPECT_EQ(r.Ok(), DataFileResultText(c.kind, r, "p").empty()) << c.what;
    if (r.Ok()) {
      EXPECT_EQ(DocBytes(*doc), Bytes(c.file.begin(), c.file.begin() + DOC_FILE_SIZE)) << c.what;
    } else {
      EXPECT_EQ(DocBytes(*doc), Bytes(DOC_FILE_SIZE, 0x5A)) << c.what << ": the record was touched";
    }
  }
}

TEST_F(DataFileTest, TemplateLoaderHasItsOwnTexts) {
  const std::string path = Path("t.tpl");
  const Bytes good = ValidFile("TPL");
  struct Case {
    Bytes file;
    std::string message;
  };
  const Case cases[] = {
      {ValidFile("RDF"), "Not a template file:\n" + path},
      {Cut(good, 179), "Not a template file:\n" + path},
      {With(good, 4, {'X'}), "Template file for different radio:\nYaesu FT-50"},
      {With(good, 12, {0}), "Template file has invalid header"},
      {Cut(good, 9183), "Template file has invalid format"},
  };
  for (const Case& c : cases) {
    WriteBytes(path, c.file);
    auto doc = std::make_unique<FT50DATAFILE>();
    ScriptedMessages host;
    EXPECT_EQ(LoadTplFile(host, doc.get(), path), 0);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, c.message);
    EXPECT_EQ(host.shown[0].caption, "Quorlin");
  }
  WriteBytes(path, good);
  auto doc = std::make_unique<FT50DATAFILE>();
  ScriptedMessages host;
  EXPECT_EQ(LoadTplFile(host, doc.get(), path), 1);
  EXPECT_TRUE(host.shown.empty());
}

TEST_F(DataFileTest, FilesThatCannotBeOpened) {
  // The second path is an existing folder, which must be refused like a missing file.
  for (const std::string& path : {Path("missing.rdf"), dir_.string()}) {
    auto doc = std::make_unique<FT50DATAFILE>();
    ScriptedMessages host;
    EXPECT_EQ(LoadRdfFile(host, doc.get(), path), 0);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, "Cannot open file:\n" + path);
    // Drops the first loader's message so that the count below belongs to LoadTplFile alone.
    host.shown.clear();
    EXPECT_EQ(LoadTplFile(host, doc.get(), path), 0);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, "Cannot open file:\n" + path);
  }
}

#ifndef _WIN32
// A device or pipe named as the file would block the read for ever; it is
// refused before it is opened.
TEST_F(DataFileTest, APipeIsNotOpened) {
  const std::string path = Path("pipe.rdf");
  // Nothing writes to this pipe, so a loader that opened it would hang the test rather than fail
  // it.
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  auto doc = std::make_unique<FT50DATAFILE>();
  ScriptedMessages host;
  EXPECT_EQ(LoadRdfFile(host, doc.get(), path), 0);
  ASSERT_EQ(host.shown.size(), 1u);
  EXPECT_EQ(host.shown[0].text, "Cannot open file:\n" + path);
}
#endif

TEST_F(DataFileTest, UncheckedFieldsAndTrailingBytesDoNotStopALoad) {
  const std::string path = Path("odd.rdf");
  Bytes file = ValidFile();
  file = With(file, 8, {7, 0, 0, 0});  // any version
  file.resize(20000, 0xEE);            // bytes after the record are ignored
  for (std::uint16_t count : {0, 1, 110, 111, 65535}) {
    // Stored low byte first: 111 becomes 0x6F 0x00. The loader accepts the count unchanged, and
    // 111 and 65535 are cut to 110 later by GetNumMemChans.
    file = With(file, 56, {static_cast<unsigned char>(count), static_cast<unsigned char>(count >> 8)});
    WriteBytes(path, file);
    auto doc = std::make_unique<FT50DATAFILE>();
    ScriptedMessages host;
    ASSERT_EQ(LoadRdfFile(host, doc.get(), path), 1) << count;
    EXPECT_EQ(DocBytes(*doc), Bytes(file.begin(), file.begin() + DOC_FILE_SIZE));
    // Every operation over the channel set stays inside the tables.
    for (int i = 0; i < FT50_MAX_MEM_CHANS; ++i) doc->image.memInfo[i] = 0xFF;
    std::memset(doc->comments, 'c', sizeof doc->comments);
    SyncMemCommon(doc.get());
    SyncChangesToMemory(doc.get());
    RebuildAlphaTexts(doc.get());
    const int n = GetNumMemChans(doc.get());
    EXPECT_EQ(n, std::min<int>(count, 110));
    // With a count of 0, n - 1 is -1, so these calls also get an index below the table and must
    // cope with it.
    SwapMemChans(doc.get(), 0, n - 1);
    CopyMemChan(doc.get(), n - 1, 0);
    ClearMemChan(doc.get(), n - 1);
  }
}

TEST_F(DataFileTest, RandomFilesNeverReachOutsideTheRecord) {
  // Files of lengths around the record's boundaries, with the checked header
  // fields sometimes right and every other byte random: whatever loads is
  // then listed, summarised and edited.  The sanitizer build watches the
  // memory; here each run must end in a load or in exactly one message.
  const std::string path = Path("r.rdf");
  std::mt19937 rng(2026);
  const std::size_t lengths[] = {0, 1, 4, 8, 16, 179, 180, 181, 1500, 9183, 9184, 9185, 12000};
  const Bytes good = ValidFile();
  for (int run = 0; run < 400; ++run) {
    Bytes file(lengths[rng() % std::size(lengths)]);
    for (auto& b : file) b = static_cast<unsigned char>(rng());
    for (int field : {0, 4, 12}) {
      // Each field is right three times in four unless the file is too short for it. All three
      // match in about 27 of 64 files, and 3 of the 13 lengths reach 9184, so about 39 of the 400
      // runs can be expected to load.
      if (rng() % 4 != 0) {
        for (int k = 0; k < 4 && field + k < static_cast<int>(file.size()); ++k) file[field + k] = good[field + k];
      }
    }
    WriteBytes(path, file);
    auto doc = std::make_unique<FT50DATAFILE>();
    ScriptedMessages host;
    if (LoadRdfFile(host, doc.get(), path)) {
      EXPECT_TRUE(host.shown.empty());
      SyncMemCommon(doc.get());
      SyncChangesToMemory(doc.get());
      RebuildAlphaTexts(doc.get());
      EXPECT_GE(GetDocTextLines(*doc, "r.rdf").size(), 5u);
    } else {
      EXPECT_EQ(host.shown.size(), 1u);
    }
  }
}

TEST_F(DataFileTest, HugeFileIsReadOnlyAsFarAsTheRecord) {
  const std::string path = Path("huge.rdf");
  WriteBytes(path, ValidFile());
  // uintmax_t keeps the shift from overflowing int: 4 << 30 is 4 GiB. A loader that read the whole
  // file would need that much memory for a 9184-byte record.
  fs::resize_file(path, std::uintmax_t{4} << 30);  // sparse: nothing is stored
  auto doc = std::make_unique<FT50DATAFILE>();
  ScriptedMessages host;
  EXPECT_EQ(LoadRdfFile(host, doc.get(), path), 1);
  EXPECT_TRUE(host.shown.empty());
}

TEST_F(DataFileTest, WriteReplacesAFileOnlyWhenComplete) {
  const std::string path = Path("doc.rdf");
  WriteBytes(path, Bytes(100, 'o'));
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const FT50DATAFILE doc = RandomDoc(9);
  ASSERT_EQ(WriteDataFile(doc, path), WriteResult::Ok);
  EXPECT_EQ(ReadBytes(path), DocBytes(doc));
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Names(), std::vector<std::string>{"doc.rdf"});

  // Through a symbolic link the file it points to is written, the link stays.
  fs::create_symlink("doc.rdf", dir_ / "link.rdf");
  const FT50DATAFILE other = RandomDoc(10);
  ASSERT_EQ(WriteDataFile(other, Path("link.rdf")), WriteResult::Ok);
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.rdf"));
  EXPECT_EQ(ReadBytes(path), DocBytes(other));
  EXPECT_EQ(Names(), (std::vector<std::string>{"doc.rdf", "link.rdf"}));

  // A name as long as the file system allows.
  const std::string longName = std::string(251, 'n') + ".rdf";
  ASSERT_EQ(WriteDataFile(other, Path(longName)), WriteResult::Ok);
  EXPECT_EQ(ReadBytes(Path(longName)), DocBytes(other));
}

// Folders and files named with letters beyond ASCII, as the program holds
// their names on every system: in UTF-8.  Letters no ANSI code page of
// Windows spells (Greek, Cyrillic, Polish, CJK) name the file they name, and
// a file whose name differs only there ("Omega-O.rdf" beside
// "Omega-\u03a9.rdf") is neither written nor read.
TEST_F(DataFileTest, NamesBeyondAsciiAreSavedAndOpenedUnderTheirOwnName) {
  struct Case {
    const char8_t* folder;
    const char8_t* file;
  };
  const Case cases[] = {
      {u8"Donn\u00e9es", u8"Caf\u00e9 radio.rdf"},
      {u8"F\u00fcnf Kan\u00e4le", u8"Club \u2013 Relais.rdf"},
      {u8"\u03a9mega \u0141\u00f3d\u017a", u8"Omega-\u03a9.rdf"},
      {u8"\u041a\u0430\u043d\u0430\u043b\u044b", u8"\u65e0\u7ebf\u7535 \u041f\u0440\u0438\u0432\u0435\u0442.rdf"},
  };
  const char sep = static_cast<char>(fs::path::preferred_separator);
  for (const Case& c : cases) {
    const std::string fileText(reinterpret_cast<const char*>(c.file));
    SCOPED_TRACE(fileText);
    const fs::path folder = dir_ / c.folder;
    ASSERT_TRUE(fs::create_directory(folder));
    WriteBytes(PathText(folder / "Omega-O.rdf"), Bytes(9184, 'o'));
    const std::string path = PathText(dir_) + sep + reinterpret_cast<const char*>(c.folder) + sep + fileText;
    const FT50DATAFILE doc = RandomDoc(11);
    ASSERT_EQ(WriteDataFile(doc, path), WriteResult::Ok);
    // Saved again over itself, and opened by the name it was saved under.
    const FT50DATAFILE other = RandomDoc(12);
    ASSERT_EQ(WriteDataFile(other, path), WriteResult::Ok);
    std::vector<fs::path> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    std::vector<fs::path> expected{fs::path(c.file), fs::path("Omega-O.rdf")};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    auto back = std::make_unique<FT50DATAFILE>();
    ASSERT_TRUE(ReadDataFile(DataFileKind::Rdf, path, back.get()).Ok());
    EXPECT_EQ(DocBytes(*back), DocBytes(other));
    EXPECT_EQ(ReadBytes(PathText(folder / "Omega-O.rdf")), Bytes(9184, 'o'));
  }
}

TEST_F(DataFileTest, FailedWritesLeaveTheOldFileAndNoTemporary) {
  FT50DATAFILE doc = NewDoc();
  ScriptedMessages host;

  // No such folder.
  const std::string nowhere = Path("no/such/folder.rdf");
  EXPECT_EQ(WriteDataFile(doc, nowhere), WriteResult::CannotCreate);
  EXPECT_EQ(SaveDataFile(host, &doc, nowhere), 0);
  ASSERT_EQ(host.shown.size(), 1u);
  EXPECT_EQ(host.shown[0].text, "Cannot create file:\n" + nowhere);
  EXPECT_EQ(host.shown[0].caption, "Quorlin");
  EXPECT_EQ(host.shown[0].icon, MsgIcon::Error);

  // The name belongs to a folder.
  fs::create_directory(dir_ / "taken");
  EXPECT_EQ(WriteDataFile(doc, Path("taken")), WriteResult::CannotCreate);
  EXPECT_TRUE(fs::is_directory(dir_ / "taken"));
  EXPECT_EQ(Names(), std::vector<std::string>{"taken"});

#ifndef _WIN32
  // The disk fills up half way: a file-size limit below the record makes the
  // write fail after part of it reached the temporary file.
  const std::string path = Path("good.rdf");
  // The old file has the record's length, so a partial overwrite shows in the bytes, not in the
  // size.
  WriteBytes(path, Bytes(9184, 'g'));
  SmallDisk disk;
  ASSERT_TRUE(disk.ok());
  // The results are kept and checked only after Restore, because while the limit holds the test's
  // own output to a file could fail too.
  const WriteResult r = WriteDataFile(doc, path);
  host.shown.clear();
  const int saved = SaveDataFile(host, &doc, path);
  disk.Restore();
  EXPECT_EQ(r, WriteResult::WriteError);
  EXPECT_EQ(saved, 0);
  ASSERT_EQ(host.shown.size(), 1u);
  EXPECT_EQ(host.shown[0].text, "Error writing file:\n" + path);
  EXPECT_EQ(ReadBytes(path), Bytes(9184, 'g'));
  EXPECT_EQ(Names(), (std::vector<std::string>{"good.rdf", "taken"}));
#endif
}

}  // namespace
