#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ico::tables {

/// Where the data file MTABLE.DTA is looked for, in order; the first place that has it wins.
class DataFileSearch {
 public:
  /// Exactly `file`; when it is missing, the loader reports why it cannot be opened.
  explicit DataFileSearch(std::filesystem::path file);

  /// The current folder (so a teacher's own copy wins), then `env_folder`, the value of
  /// $ICOSAHEDRAL_DATA (null or empty when it is not set), so that a user's setting outranks
  /// the installed copy, then `installed_folder`, then ../share/icosahedral from the folder of
  /// `program`, so that an install tree moved or unpacked elsewhere finds its own copy.
  static DataFileSearch Standard(const std::filesystem::path& installed_folder,
                                 const char* env_folder,
                                 const std::filesystem::path& program = RunningProgram());

  /// For a program that runs from the build folder it was built in: the source tree's data
  /// folder, looked in last, so that build/icosahedral-tables works from the repository root
  /// as an installed program does anywhere. A program installed or copied elsewhere is not in
  /// `build_folder` and never looks there.
  void AddSourceTreeOf(const std::filesystem::path& build_folder,
                       const std::filesystem::path& source_data_folder,
                       const std::filesystem::path& program = RunningProgram());

  /// The running program's own file (/proc/self/exe); empty where the system does not say.
  static std::filesystem::path RunningProgram();

  /// The file to read: the first place that has one. Throws StartupError naming
  /// every place it looked in when none has it, and when $ICOSAHEDRAL_DATA, reached in the
  /// search, names something other than a folder.
  std::filesystem::path Find() const;

 private:
  struct Place {
    std::filesystem::path file;  // empty when the place is not set
    std::string shown;           // how the report names the place
    bool named_by_user = false;  // a folder the user set, which must be one
  };

  DataFileSearch() = default;

  std::vector<Place> places_;
};

}  // namespace ico::tables
