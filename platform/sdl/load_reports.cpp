#include "platform/sdl/load_reports.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <vector>

#include "app/platform.h"

namespace sdl_backend {
namespace {

using Kind = asset_files::ReadError::Kind;

struct ReadText {
  Kind kind;
  const char* text;
};
constexpr ReadText kReadTexts[] = {
    {Kind::Missing, "it is missing"},
    {Kind::TooLarge, "it is too large"},
    {Kind::Unreadable, "it cannot be read"},
    {Kind::DamagedArchive, "it is missing, and an archive that may hold it does not open"},
};

struct ProblemText {
  LoadProblem problem;
  const char* text;
};
constexpr ProblemText kProblemTexts[] = {
    {LoadProblem::NotPng, "it is not a PNG picture"},
    {LoadProblem::DamagedPng, "the PNG picture is damaged"},
    {LoadProblem::PictureTooLarge, "the picture is too large"},
    {LoadProblem::NotSound, "it is not an Ogg Vorbis or WAV sound"},
    {LoadProblem::DamagedSound, "the sound is damaged"},
    {LoadProblem::SoundTooLong, "the sound is too long"},
};

// The English line stays readable where a dialog has no Japanese font.
constexpr const char* kArchiveDialogTitle = "Tiva";
constexpr const char* kArchiveDialogHead = "読み込み失敗\nThese archives do not open; what they hold is missing:";

const char* TextOf(Kind kind) {
  for (const ReadText& entry : kReadTexts) {
    if (entry.kind == kind) return entry.text;
  }
  return "";
}

std::mutex reportedMutex;
std::set<std::string> reported;

void Say(const std::string& path, const char* reason, const std::string& detail) {
  {
    std::lock_guard<std::mutex> lock(reportedMutex);
    if (!reported.insert(path).second) return;
  }
  std::fprintf(stderr, "tiva: cannot load %s: %s%s%s%s\n", path.c_str(), reason, detail.empty() ? "" : " (",
               detail.c_str(), detail.empty() ? "" : ")");
}

}  // namespace

void ReportUnloadable(const std::string& path, const asset_files::ReadError& error) {
  Say(path, TextOf(error.kind), error.detail);
}

void ReportUnloadable(const std::string& path, const LoadFailure& failure) {
  for (const ProblemText& entry : kProblemTexts) {
    if (entry.problem == failure.problem) Say(path, entry.text, failure.detail);
  }
}

void ReportDamagedArchives() {
  const std::vector<asset_files::ReadError> damaged = asset_files::DamagedArchives();
  if (damaged.empty()) return;
  std::string text = kArchiveDialogHead;
  for (const asset_files::ReadError& archive : damaged) text += "\n" + archive.detail;
  Sys_MessageBox(text.c_str(), kArchiveDialogTitle);
}

void ForgetReports() {
  std::lock_guard<std::mutex> lock(reportedMutex);
  reported.clear();
}

}  // namespace sdl_backend
