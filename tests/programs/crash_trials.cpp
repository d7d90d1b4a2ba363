// crash_trials db|rsrc|doc|aside TRIALS [SEED]: kills a child at random moments of its work and
// checks that the files reopen with every step the child reported.
//
// db:   the child opens a database of 150 records, appends 40, deletes 110 of the first ones
//       and closes it (which packs); each step is reported after its call returned.
// rsrc: the child adds 30 resources to a file's resource fork and changes one, writing the
//       fork after each; each write is reported after it returned.
// doc:  the child opens a label document of 30 pages and 600 frames, adds a page of frames and
//       saves it over its file; the file must always be the old or the new version, whole, and
//       the new one once the save was reported.
// aside: the child opens that label document, adds a page of frames and keeps the changed
//       document aside, as the program does when the desktop ends it with nobody to ask, beside
//       a copy an earlier run kept aside; the document's own file never changes, the earlier
//       copy stays as it was, and the new one is found only whole: it opens with the added
//       page, and it is found once the keeping was reported.
//
// The parent kills the child after a random delay within the length of an uninterrupted run,
// reopens the files as the program would and checks every reported step: what was reported
// done is there, nothing is lost that was there before, and the files open. Prints each faulty
// trial and a summary; exit 1 when any trial is faulty, 2 on bad arguments.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Arguments.h"
#include "database/BaseConfig.h"
#include "database/FieldCatalogue.h"
#include "database/IndexFatal.h"
#include "database/QWBase.h"
#include "database/RecoverDataBase.h"
#include "document/AutosavedDocument.h"
#include "document/CTesseDoc.h"
#include "frames/FrameKinds.h"
#include "support/DocumentPageModel.h"
#include "support/TestSupport.h"
#include "framework/AlertPresenter.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

namespace fs = std::filesystem;

namespace {

constexpr int kOldRecords = 150, kNewRecords = 40, kDeleted = 110;
constexpr int kOldResources = 5, kNewResources = 30;
constexpr ResType kTestType = FourCC("TEST");

// The child's reports: one line a step, written after the step's call returned.
int gReportFd = -1;
void Report(const std::string& step) {
  if (gReportFd < 0) return;
  std::string line = step + "\n";
  if (write(gReportFd, line.data(), line.size()) < 0) _exit(3);
}

FSSpec SpecFor(const fs::path& path) {
  FSSpec spec;
  FSMakeFSSpecFromPath(path, &spec);
  return spec;
}

// ---- Databases ----

std::string Field(const CQWRecord& r, SInt32 id) {
  Str255 v;
  r.GetField(id, v);
  return std::string(reinterpret_cast<const char*>(v + 1), v[0]);
}

// What a record is: its name, and its note when it has one.
std::string NoteFor(const std::string& name) { return "Note of " + name; }
bool HasNote(int i) { return i % 3 == 0; }

void StoreRecord(CQWBase& base, const std::string& name, bool note) {
  base.Read(-1, -1, false, false);
  CQWRecord& r = base.Current();
  Str255 value;
  StdToP(name, value);
  r.SetField(kFieldFirstName, value);
  StdToP("Street of " + name, value);
  r.SetField(kFieldStreet, value);
  if (note) r.setFieldValue(kFieldNote, NoteFor(name).c_str(), kValueCString, 2, 0);
  base.Update(false, false);
}

// Opens the database as its document does; false when it cannot be opened.
bool OpenBase(CQWBase& base, const FSSpec& spec, TBaseData& cfg) {
  if (base.Open(spec, fsRdWrPerm, 0) != noErr) return false;
  if (LoadBaseCfg(base.GetRefNum(), cfg, false) != kBaseCfgAreaSize) return false;
  base.BasePrefix(1, cfg.prefix);
  base.CreateIndex(spec);
  base.SetFirstPosition(kBaseCfgAreaSize);
  BaseCfgCheck check = CheckBaseCfg(cfg);
  if (check == BaseCfgCheck::damaged) {
    if (RecoverDataBase(base.GetRefNum(), spec, kBaseCfgAreaSize) != 0) return false;
  } else if (check != BaseCfgCheck::usable) {
    return false;
  }
  base.SetSortField(cfg.sort);
  base.SetEmptyToDeleted(true);
  base.Setup(cfg.viewCategories, cfg.find);
  base.SetEmptyToDeleted(false);
  return true;
}

OSErr CloseBase(CQWBase& base, TBaseData& cfg) {
  base.BasePrefix(0, cfg.prefix);
  OSErr err = SaveBaseCfg(base.GetRefNum(), cfg);
  OSErr closed = base.Close(true, false);
  return err != noErr ? err : closed;
}

void MakeDatabase(const fs::path& dir) {
  FSSpec spec = SpecFor(dir / "Addresses.dbl");
  CQWBase base;
  base.New(spec);
  TBaseData cfg = NewBaseCfg();
  SaveBaseCfg(base.GetRefNum(), cfg);
  base.SetFirstPosition(kBaseCfgAreaSize);
  for (int i = 0; i < kOldRecords; ++i) StoreRecord(base, "Old" + std::to_string(i), HasNote(i));
  CloseBase(base, cfg);
}

void DatabaseWork(const fs::path& dir) {
  FSSpec spec = SpecFor(dir / "Addresses.dbl");
  CQWBase base;
  TBaseData cfg;
  if (!OpenBase(base, spec, cfg)) _exit(4);
  Report("opened");
  for (int i = 0; i < kNewRecords; ++i) {
    StoreRecord(base, "New" + std::to_string(i), HasNote(i));
    Report("append New" + std::to_string(i));
  }
  std::set<std::string> doomed;
  for (int i = 0; i < kDeleted; ++i) doomed.insert("Old" + std::to_string(i));
  for (SInt32 n = 0; n < base.GetNumRecords();) {
    base.Go(n, true);  // the work record is the one deleted
    std::string name = Field(base.Current(), kFieldFirstName);
    if (!doomed.count(name)) {
      ++n;
      continue;
    }
    if (base.Delete(true) != 1) _exit(5);
    Report("delete " + name);
  }
  if (CloseBase(base, cfg) != noErr) _exit(6);
  Report("closed");
}

// The live records and whether each one's note reads back.
std::string CheckDatabase(const fs::path& dir, const std::vector<std::string>& steps) {
  FSSpec spec = SpecFor(dir / "Addresses.dbl");
  CQWBase base;
  TBaseData cfg;
  if (!OpenBase(base, spec, cfg)) return "the database does not open";
  std::map<std::string, int> live;
  std::string problems;
  if (base.GetNumRecords() > 0) {
    base.Go(0, false);
    do {
      std::string name = Field(base.Current(), kFieldFirstName);
      ++live[name];
      int number = std::atoi(name.c_str() + 3);
      SInt32 length = 0;
      Handle note = base.Current().getFieldValue(kFieldNote, &length, false);
      std::string text = note ? std::string(*note, size_t(length)) : "";
      DisposeHandle(note);
      if (HasNote(number) && text != NoteFor(name)) problems += name + " lost its note; ";
    } while (base.Skip(false, 1, true, false) != -1);
  }
  std::set<std::string> appended, deleted;
  bool closed = false;
  for (const std::string& step : steps) {
    if (step.rfind("append ", 0) == 0) appended.insert(step.substr(7));
    if (step.rfind("delete ", 0) == 0) deleted.insert(step.substr(7));
    closed = closed || step == "closed";
  }
  for (const auto& [name, count] : live)
    if (count > 1) problems += name + " is there " + std::to_string(count) + " times; ";
  for (const std::string& name : appended)
    if (!live.count(name)) problems += "appended " + name + " is missing; ";
  for (const std::string& name : deleted)
    if (live.count(name)) problems += "deleted " + name + " is back; ";
  for (int i = 0; i < kOldRecords; ++i) {
    std::string name = "Old" + std::to_string(i);
    bool mayGo = i < kDeleted && !closed;
    if (!live.count(name) && !deleted.count(name) && !mayGo) problems += name + " is missing; ";
  }
  base.Close(true, false);
  return problems;
}

// ---- Resource forks ----

std::vector<uint8_t> ResourceBytes(int i) {
  std::vector<uint8_t> bytes(size_t(200 + (std::abs(i) * 7919) % 20000));
  for (size_t k = 0; k < bytes.size(); ++k) bytes[k] = uint8_t(i * 31 + k);
  return bytes;
}

std::string Version(int v) { return "version " + std::to_string(v); }

void MakeResourceFile(const fs::path& dir) {
  FSSpec spec = SpecFor(dir / "Settings.prefs");
  FSpCreateResFile(&spec, FourCC("DU_2"), FourCC("Pref"), 0);
  SInt16 ref = FSpOpenResFile(&spec, fsRdWrPerm);
  for (int i = 0; i < kOldResources; ++i) {
    Handle h = nullptr;
    std::vector<uint8_t> bytes = i == 0 ? std::vector<uint8_t>{} : ResourceBytes(-i);
    if (i == 0) {
      std::string text = Version(0);
      bytes.assign(text.begin(), text.end());
    }
    PtrToHand(bytes.data(), &h, Size(bytes.size()));
    AddResource(h, kTestType, SInt16(i), nullptr);
  }
  CloseResFile(ref);
}

void ResourceWork(const fs::path& dir) {
  FSSpec spec = SpecFor(dir / "Settings.prefs");
  SInt16 ref = FSpOpenResFile(&spec, fsRdWrPerm);
  if (ref == kResFileNotOpened) _exit(4);
  Report("opened");
  for (int i = 1; i <= kNewResources; ++i) {
    std::vector<uint8_t> bytes = ResourceBytes(i);
    Handle h = nullptr;
    PtrToHand(bytes.data(), &h, Size(bytes.size()));
    AddResource(h, kTestType, SInt16(1000 + i), nullptr);
    Handle version = Get1Resource(kTestType, 0);
    std::string text = Version(i);
    SetHandleSize(version, Size(text.size()));
    std::memcpy(*version, text.data(), text.size());
    ChangedResource(version);
    UpdateResFile(ref);
    if (ResError() != noErr) _exit(5);
    Report("write " + std::to_string(i));
  }
  CloseResFile(ref);
}

std::string CheckResources(const fs::path& dir, const std::vector<std::string>& steps) {
  FSSpec spec = SpecFor(dir / "Settings.prefs");
  SInt16 ref = FSpOpenResFile(&spec, fsRdPerm);
  if (ref == kResFileNotOpened) return "the resource fork does not open";
  int written = 0;
  for (const std::string& step : steps)
    if (step.rfind("write ", 0) == 0) written = std::atoi(step.c_str() + 6);
  auto bytesOf = [](Handle h) { return std::vector<uint8_t>(*h, *h + GetHandleSize(h)); };
  std::string problems;
  Handle version = Get1Resource(kTestType, 0);
  std::string text = version ? std::string(*version, size_t(GetHandleSize(version))) : "";
  if (text != Version(written) && text != Version(written + 1))
    problems +=
        "the changed resource reads \"" + text + "\" after write " + std::to_string(written) + "; ";
  for (int i = 1; i < kOldResources; ++i) {
    Handle h = Get1Resource(kTestType, SInt16(i));
    if (!h || bytesOf(h) != ResourceBytes(-i))
      problems += "old resource " + std::to_string(i) + " lost; ";
  }
  for (int i = 1; i <= kNewResources; ++i) {
    Handle h = Get1Resource(kTestType, SInt16(1000 + i));
    bool mustBe = i <= written, mayBe = i <= written + 1;
    if (h && bytesOf(h) != ResourceBytes(i))
      problems += "resource " + std::to_string(i) + " damaged; ";
    if (!h && mustBe) problems += "written resource " + std::to_string(i) + " missing; ";
    if (h && !mayBe) problems += "resource " + std::to_string(i) + " before its write; ";
  }
  CloseResFile(ref);
  return problems;
}

// ---- Label documents ----

constexpr int kDocPages = 30, kFramesPerPage = 20;

std::string DocumentDescription() {
  std::string text = "format Sheet 300 200 36 36 0 0 1 1 1 0\npages " + std::to_string(kDocPages) + "\n";
  for (int page = 1; page <= kDocPages; ++page) {
    text += "page " + std::to_string(page) + "\n";
    for (int i = 0; i < kFramesPerPage; ++i) {
      const int top = (i * 7) % 150, left = (i * 13 + page) % 250;
      text += "frame " + std::to_string(1 + i % 3) + " " + std::to_string(top) + " " +
              std::to_string(left) + " " + std::to_string(top + 40) + " " +
              std::to_string(left + 40) + " pen=" + std::to_string(1 + i % 4) + "\n";
    }
    text += "guide h " + std::to_string(page) + "\n";
  }
  return text;
}

// Opens the label file as the program does; null when it cannot be opened.
std::unique_ptr<CTesseDoc> OpenLabel(const fs::path& path) {
  auto doc = std::make_unique<CTesseDoc>(nullptr);
  if (!doc->OpenFile(SpecFor(path), true)) return nullptr;
  return doc;
}

// The label document opened, with a page of frames added.
std::unique_ptr<CTesseDoc> ChangedLabel(const fs::path& dir) {
  std::unique_ptr<CTesseDoc> doc = OpenLabel(dir / "Label.lbl");
  if (!doc) _exit(4);
  Report("opened");
  doc->AddPage(doc->GetCountPage(), 1, -2, 0);
  doc->GoToPage(doc->GetCountPage());
  for (int i = 0; i < kFramesPerPage; ++i) {
    CFUndef* frame = doc->GetFrames()->NewFrame(kFrameOval, 1);
    if (!frame || !doc->GetCurrPage()->AddFrame(frame)) _exit(5);
  }
  doc->SetModified(true);
  return doc;
}

void DocumentWork(const fs::path& dir) {
  std::unique_ptr<CTesseDoc> doc = ChangedLabel(dir);
  doc->DoSave();
  if (doc->IsModified()) _exit(6);
  Report("saved");
}

void MakeDocument(const fs::path& dir) {
  std::string error;
  std::unique_ptr<CTesseDoc> doc = testsupport::BuildDocument(DocumentDescription(), &error);
  if (!doc) {
    std::fprintf(stderr, "crash_trials: %s\n", error.c_str());
    std::exit(1);
  }
  doc->DoAESave(SpecFor(dir / "Label.lbl"), FourCC("MVld"));
  doc.reset();
  fs::copy_file(dir / "Label.lbl", dir / "old.ref");
  // The new version as an uninterrupted save makes it.
  fs::path scratch = dir.parent_path() / "scratch";
  fs::create_directories(scratch);
  fs::copy_file(dir / "Label.lbl", scratch / "Label.lbl");
  DocumentWork(scratch);
  fs::copy_file(scratch / "Label.lbl", dir / "new.ref");
  fs::remove_all(scratch);
}

std::string CheckDocument(const fs::path& dir, const std::vector<std::string>& steps) {
  const auto bytes = testsupport::ReadFileText;
  const std::string now = bytes(dir / "Label.lbl");
  const bool saved = std::find(steps.begin(), steps.end(), "saved") != steps.end();
  if (now == bytes(dir / "new.ref")) {
    // fine
  } else if (now != bytes(dir / "old.ref")) {
    return "the file is neither the old nor the new version (" + std::to_string(now.size()) +
           " bytes)";
  } else if (saved) {
    return "the save was reported but the file is the old version";
  }
  if (!OpenLabel(dir / "Label.lbl")) return "the file does not open";
  return "";
}

void AsideWork(const fs::path& dir) {
  std::unique_ptr<CTesseDoc> doc = ChangedLabel(dir);
  if (!KeepDocumentAside(*doc)) _exit(6);
  Report("kept");
}

// The document, and the same document kept aside by an earlier run that the new one must leave
// as it is ("older.ref" holds that copy's bytes).
void MakeAsideDocument(const fs::path& dir) {
  MakeDocument(dir);
  fs::remove(dir / "new.ref");
  const std::string trialState = std::getenv("XDG_STATE_HOME");
  setenv("XDG_STATE_HOME", (dir / "state").c_str(), 1);
  std::unique_ptr<CTesseDoc> doc = OpenLabel(dir / "Label.lbl");
  if (!doc || KeepDocumentAside(*doc) != 1) std::exit(1);
  fs::copy_file(FSSpecToPath(FindDocumentsAside().at(0).copy), dir / "older.ref");
  setenv("XDG_STATE_HOME", trialState.c_str(), 1);
}

std::string CheckAside(const fs::path& dir, const std::vector<std::string>& steps) {
  const auto bytes = testsupport::ReadFileText;
  if (bytes(dir / "Label.lbl") != bytes(dir / "old.ref")) return "the document's file changed";
  const std::vector<AutosavedDocument> asides = FindDocumentsAside();
  if (asides.empty() || asides[0].slot != 1 ||
      bytes(FSSpecToPath(asides[0].copy)) != bytes(dir / "older.ref"))
    return "the document kept aside before is gone or changed";
  const bool kept = std::find(steps.begin(), steps.end(), "kept") != steps.end();
  if (asides.size() == 1) return kept ? "the document kept aside is not found" : "";
  const AutosavedDocument& aside = asides[1];
  if (asides.size() > 2 || aside.slot != 2)
    return "kept aside in slot " + std::to_string(aside.slot);
  if (PToStd(aside.name) != "Label.lbl") return "kept aside as " + PToStd(aside.name);
  auto copy = std::make_unique<CTesseDoc>(nullptr);
  if (!copy->OpenFile(aside.copy, true)) return "the document kept aside does not open";
  if (copy->GetCountPage() != kDocPages + 1) return "the document kept aside lacks the new page";
  return "";
}

// ---- Trials ----

struct Kind {
  void (*make)(const fs::path&);
  void (*work)(const fs::path&);
  std::string (*check)(const fs::path&, const std::vector<std::string>&);
};

// Runs the child's work in `dir`, killed after `delay` (none when negative); its reports.
// *status is the child's wait status.
std::vector<std::string> RunChild(const Kind& kind, const fs::path& dir,
                                  std::chrono::microseconds delay, int* status) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    gReportFd = fds[1];
    kind.work(dir);
    _exit(0);
  }
  close(fds[1]);
  if (delay.count() >= 0) {
    std::this_thread::sleep_for(delay);
    kill(pid, SIGKILL);
  }
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
  close(fds[0]);
  waitpid(pid, status, 0);
  std::vector<std::string> steps;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) steps.push_back(line);
  return steps;
}

void CopyFolder(const fs::path& from, const fs::path& to) {
  fs::remove_all(to);
  fs::copy(from, to, fs::copy_options::recursive);
}

}  // namespace

int main(int argc, char** argv) {
  long trials = 0, seed = long(std::random_device{}() & 0x7FFFFFFF);
  bool db = argc >= 3 && std::string(argv[1]) == "db";
  bool rsrc = argc >= 3 && std::string(argv[1]) == "rsrc";
  bool doc = argc >= 3 && std::string(argv[1]) == "doc";
  bool aside = argc >= 3 && std::string(argv[1]) == "aside";
  if ((!db && !rsrc && !doc && !aside) || argc > 4) {
    std::fprintf(stderr, "usage: crash_trials db|rsrc|doc|aside TRIALS [SEED]\n");
    return 2;
  }
  if (!ParseWhole("crash_trials", "TRIALS", argv[2], 1, 1000000, &trials) ||
      (argc == 4 && !ParseWhole("crash_trials", "SEED", argv[3], 0, 0x7FFFFFFF, &seed)))
    return 2;
  SetIndexFatalHandler([](const IndexFailure& f) {
    std::fprintf(stderr, "crash_trials: index failure: %s\n", f.message.c_str());
    _exit(7);
  });
  const Kind kind = db      ? Kind{MakeDatabase, DatabaseWork, CheckDatabase}
                    : doc   ? Kind{MakeDocument, DocumentWork, CheckDocument}
                    : aside ? Kind{MakeAsideDocument, AsideWork, CheckAside}
                            : Kind{MakeResourceFile, ResourceWork, CheckResources};
  fs::path root = fs::temp_directory_path() / ("crash-trials-" + std::to_string(getpid()));
  // Swap files of killed children go with the trials' folder.
  fs::create_directories(root / "runtime");
  setenv("XDG_RUNTIME_DIR", (root / "runtime").c_str(), 1);
  fs::path start = root / "start", trial = root / "trial";
  // A document kept aside goes with each trial's folder.
  setenv("XDG_STATE_HOME", (trial / "state").c_str(), 1);
  fs::create_directories(start);
  kind.make(start);

  // An uninterrupted run sets the range of the delays and must itself pass.
  CopyFolder(start, trial);
  int status = 0;
  auto began = std::chrono::steady_clock::now();
  std::vector<std::string> steps = RunChild(kind, trial, std::chrono::microseconds(-1), &status);
  auto length = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - began);
  bool finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  std::string problems = finished ? kind.check(trial, steps)
                                  : "the work stopped with status " + std::to_string(status) +
                                        " after " + std::to_string(steps.size()) + " steps";
  if (!problems.empty()) {
    std::fprintf(stderr, "crash_trials: an uninterrupted run fails: %s\n", problems.c_str());
    fs::remove_all(root);
    return 1;
  }

  std::mt19937 random{uint32_t(seed)};
  std::uniform_int_distribution<long> delays(0, long(length.count() * 11 / 10));
  long faulty = 0;
  for (long t = 1; t <= trials; ++t) {
    CopyFolder(start, trial);
    std::chrono::microseconds delay(delays(random));
    steps = RunChild(kind, trial, delay, &status);
    problems = kind.check(trial, steps);
    if (!problems.empty()) {
      ++faulty;
      std::fprintf(stderr, "trial %ld (killed after %ld us, %zu steps reported): %s\n", t,
                   long(delay.count()), steps.size(), problems.c_str());
    }
  }
  std::printf("crash_trials %s: %ld trials, %ld faulty (seed %ld, a run takes %ld us)\n", argv[1],
              trials, faulty, seed, long(length.count()));
  fs::remove_all(root);
  return faulty ? 1 : 0;
}
