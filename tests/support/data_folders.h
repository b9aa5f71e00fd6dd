#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tables/data_file.h"

namespace ico::support {

/// Four folders, the current folder ("here") among them, each holding MTABLE.DTA or not, and
/// an install tree "tree" whose bin/icosahedral is the program searching (it need not exist);
/// the current folder is restored and the folders removed after each test.
class DataFolders : public testing::Test {
 protected:
  void SetUp() override {
    // Named after the test as well: where every process has the same id (the browser build's
    // tests under Node), tests that run at once must not share their folders.
    root_ = std::filesystem::temp_directory_path() /
            ("ico-data-file-" + std::to_string(::getpid()) + "-" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    for (const char* folder : {"here", "env", "installed", "tree/share/icosahedral"}) {
      std::filesystem::create_directories(root_ / folder);
    }
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(root_ / "here");
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(root_);
  }

  std::filesystem::path Folder(const char* name) const { return root_ / name; }
  void Put(const char* folder) const { std::ofstream(Folder(folder) / "MTABLE.DTA") << "1\n"; }
  /// The standard search, with "env" as $ICOSAHEDRAL_DATA, by the program of "tree".
  tables::DataFileSearch Search(const char* env = nullptr) const {
    return tables::DataFileSearch::Standard(
        Folder("installed"), env != nullptr ? env : Folder("env").c_str(), Program());
  }
  std::filesystem::path Program() const { return Folder("tree") / "bin" / "icosahedral"; }

 private:
  std::filesystem::path root_;
  std::filesystem::path previous_;
};

}  // namespace ico::support
