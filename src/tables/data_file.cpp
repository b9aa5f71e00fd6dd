#include "tables/data_file.h"

#include <system_error>
#include <utility>

#include "tables/startup_error.h"

namespace ico::tables {
namespace {

constexpr const char* kFileName = "MTABLE.DTA";

std::string CurrentFolderShown() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  return error ? "the current folder" : "the current folder (" + folder.string() + ")";
}

// Anything of that name counts, even a file that cannot be read or a dangling link: the loader
// then says what is wrong with it, rather than another copy being read behind the user's back.
bool Present(const std::filesystem::path& file) {
  std::error_code error;
  return !file.empty() && std::filesystem::exists(std::filesystem::symlink_status(file, error));
}

// A setting that names a file (the data file itself, say) is a mistake to point out, not a
// folder to pass over for another copy.
void RefuseUnlessFolder(const std::filesystem::path& folder, const std::string& shown) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(folder, error);
  if (!std::filesystem::exists(status) || std::filesystem::is_directory(status)) return;
  throw StartupError(
      shown +
      (std::filesystem::is_regular_file(status) ? " is a file, not a folder" : " is not a folder") +
      ": set it to the folder that holds " + kFileName);
}

}  // namespace

DataFileSearch::DataFileSearch(std::filesystem::path file) {
  places_.push_back({.file = std::move(file), .shown = "", .named_by_user = false});
}

std::filesystem::path DataFileSearch::RunningProgram() {
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program;
}

DataFileSearch DataFileSearch::Standard(const std::filesystem::path& installed_folder,
                                        const char* env_folder,
                                        const std::filesystem::path& program) {
  DataFileSearch search;
  // The current folder's file keeps its bare name, so reports about it read as they always did.
  search.places_.push_back(
      {.file = kFileName, .shown = CurrentFolderShown(), .named_by_user = false});
  const bool env_set = env_folder != nullptr && *env_folder != '\0';
  search.places_.push_back(
      {.file = env_set ? std::filesystem::path(env_folder) / kFileName : std::filesystem::path(),
       .shown = env_set ? "$ICOSAHEDRAL_DATA (" + std::string(env_folder) + ")"
                        : "$ICOSAHEDRAL_DATA (not set)",
       .named_by_user = env_set});
  search.places_.push_back({.file = installed_folder / kFileName,
                            .shown = installed_folder.string(),
                            .named_by_user = false});
  // An installed program finds the installed folder here again; it is looked in once.
  if (program.has_parent_path()) {
    const std::filesystem::path beside =
        (program.parent_path() / ".." / "share" / "icosahedral").lexically_normal();
    if (beside != installed_folder.lexically_normal()) {
      search.places_.push_back({.file = beside / kFileName,
                                .shown = beside.string() + " (beside the program)",
                                .named_by_user = false});
    }
  }
  return search;
}

void DataFileSearch::AddSourceTreeOf(const std::filesystem::path& build_folder,
                                     const std::filesystem::path& source_data_folder,
                                     const std::filesystem::path& program) {
  std::error_code error;
  if (!program.has_parent_path() ||
      !std::filesystem::equivalent(program.parent_path(), build_folder, error)) {
    return;
  }
  places_.push_back({.file = source_data_folder / kFileName,
                     .shown = source_data_folder.string() + " (the source tree of the build)"});
}

std::filesystem::path DataFileSearch::Find() const {
  for (const Place& place : places_) {
    if (Present(place.file)) return place.file;
    if (place.named_by_user) RefuseUnlessFolder(place.file.parent_path(), place.shown);
  }
  // One given file is read as it stands, so the loader reports why it cannot be opened.
  if (places_.size() == 1) return places_.front().file;
  std::string looked_in;
  for (std::size_t i = 0; i < places_.size(); ++i) {
    looked_in += (i == 0 ? "" : i + 1 == places_.size() ? " and " : ", ") + places_[i].shown;
  }
  throw StartupError(std::string(kFileName) + " not found; looked in " + looked_in);
}

}  // namespace ico::tables
