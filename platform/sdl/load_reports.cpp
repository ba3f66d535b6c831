/*
 * Turns a failed read or decode into one line on standard error per path, with the reason taken
 * from the catalogue, and shows damaged archives in a dialog. Both ReportUnloadable overloads look
 * their reason up in the tables above and pass it to Say. Say records the path under a mutex
 * before it writes, so each file is reported once. ForgetReports empties that record, and the same
 * path can then be reported again.
 */
#include "platform/sdl/load_reports.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <vector>

#include "app/platform.h"
#include "app/text.h"

namespace sdl_backend {
namespace {

using Kind = asset_files::ReadError::Kind;

struct ReadText {
  Kind kind;
  const char* key;
};
constexpr ReadText kReadTexts[] = {
    {Kind::Missing, "error.load.missing"},
    {Kind::TooLarge, "error.load.too_large"},
    {Kind::Unreadable, "error.load.unreadable"},
    {Kind::DamagedArchive, "error.load.damaged_archive"},
};

struct ProblemText {
  LoadProblem problem;
  const char* key;
};
constexpr ProblemText kProblemTexts[] = {
    {LoadProblem::NotPng, "error.load.not_png"},
    {LoadProblem::DamagedPng, "error.load.damaged_png"},
    {LoadProblem::PictureTooLarge, "error.load.picture_too_large"},
    {LoadProblem::NotSound, "error.load.not_sound"},
    {LoadProblem::DamagedSound, "error.load.damaged_sound"},
    {LoadProblem::SoundTooLong, "error.load.sound_too_long"},
};

const char* TextOf(Kind kind) {
  for (const ReadText& entry : kReadTexts) {
    if (entry.kind == kind) return Text(entry.key);
  }
  // A kind with no entry in the table gives an empty reason, and the line is still written.
  return "";
}

std::mutex reportedMutex;
std::set<std::string> reported;

void Say(const std::string& path, const char* reason, const std::string& detail) {
  {
    std::lock_guard<std::mutex> lock(reportedMutex);
    // insert fails for a path already reported, so a later failure of the same file, on any
    // thread, prints nothing. The lock is released before the line is formatted and written.
    if (!reported.insert(path).second) return;
  }
  const std::string said = TextFormat("error.load.line", {path, reason});
  // With detail "640x4000" the line ends " (640x4000)"; an empty detail adds no parentheses.
  std::fprintf(stderr, "tiva: %s%s%s%s\n", said.c_str(), detail.empty() ? "" : " (", detail.c_str(),
               detail.empty() ? "" : ")");
}

}  // namespace

void ReportUnloadable(const std::string& path, const asset_files::ReadError& error) {
  Say(path, TextOf(error.kind), error.detail);
}

void ReportUnloadable(const std::string& path, const LoadFailure& failure) {
  for (const ProblemText& entry : kProblemTexts) {
    // A problem with no entry in the table reports nothing, and its path is not recorded.
    if (entry.problem == failure.problem) Say(path, Text(entry.key), failure.detail);
  }
}

void ReportDamagedArchives() {
  const std::vector<asset_files::ReadError> damaged = asset_files::DamagedArchives();
  if (damaged.empty()) return;
  // The Japanese text adds an English line, readable where a dialog has no Japanese font.
  std::string text = Text("error.load.archives");
  // Each archive's detail follows the catalogue text on a line of its own.
  for (const asset_files::ReadError& archive : damaged) text += "\n" + archive.detail;
  Sys_MessageBox(text.c_str(), "Tiva");
}

void ForgetReports() {
  std::lock_guard<std::mutex> lock(reportedMutex);
  reported.clear();
}

}  // namespace sdl_backend
