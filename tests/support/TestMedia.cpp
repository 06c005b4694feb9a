// The generated media by name, and copies of them in temporary folders that tests may
// write to. The folders live under one folder per process in the system's temporary
// folder; a test's folder is removed when the test ends (a GoogleTest listener,
// registered on the first copy), the rest when the process ends. One mutex guards the
// folder bookkeeping and the copying.
#include "tests/support/TestMedia.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>

namespace lumora::test {
namespace {

namespace fs = std::filesystem;

// A test's full name as a folder name: parameterised tests have '/' in their names.
std::string FolderNameOf(const ::testing::TestInfo& test) {
  std::string name = std::string(test.test_suite_name()) + "." + test.name();
  for (char& c : name) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                       c == '_' || c == '-';
    if (!plain) c = '_';
  }
  return name;
}

class CopyFolders {
 public:
  static CopyFolders& Instance() {
    static CopyFolders instance;
    return instance;
  }

  ~CopyFolders() {
    std::error_code ignored;
    if (!root_.empty()) fs::remove_all(root_, ignored);
  }

  fs::path Copy(const fs::path& source, const std::string& newName) {
    std::lock_guard<std::mutex> lock(mutex_);
    const fs::path target = FolderForCopy() / newName;
    fs::copy_file(source, target, fs::copy_options::overwrite_existing);
    return target;
  }

  void EndTest(const ::testing::TestInfo& test) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = testFolders_.find(&test);
    if (found == testFolders_.end()) return;
    std::error_code ignored;
    fs::remove_all(found->second, ignored);
    testFolders_.erase(found);
  }

 private:
  class Listener : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& test) override { CopyFolders::Instance().EndTest(test); }
  };

  CopyFolders() = default;

  // Called with the mutex held.
  fs::path FolderForCopy() {
    if (root_.empty()) {
      std::string pattern = (fs::temp_directory_path() / "lumora-test-media-XXXXXX").string();
      if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder in " + pattern);
      }
      root_ = pattern;
    }
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (test == nullptr) return MakeFolder("copy");
    if (!listening_) {
      ::testing::UnitTest::GetInstance()->listeners().Append(new Listener);
      listening_ = true;
    }
    auto found = testFolders_.find(test);
    if (found == testFolders_.end()) found = testFolders_.emplace(test, MakeFolder(FolderNameOf(*test))).first;
    return found->second;
  }

  // A folder under the root that did not exist before, even when a test runs again.
  fs::path MakeFolder(const std::string& name) {
    const fs::path folder = root_ / (name + "-" + std::to_string(++made_));
    fs::create_directory(folder);
    return folder;
  }

  std::mutex mutex_;
  fs::path root_;
  bool listening_ = false;
  unsigned made_ = 0;
  std::map<const ::testing::TestInfo*, fs::path> testFolders_;
};

}  // namespace

std::string TestMediaPath(const std::string& name) {
  return (fs::path(LUMORA_TEST_MEDIA_DIR) / name).string();
}

std::string TestMediaCopy(const std::string& name, const std::string& newName) {
  if (newName.empty() || newName == "." || newName == ".." || newName.find('/') != std::string::npos) {
    throw std::runtime_error("TestMediaCopy: \"" + newName + "\" is not a plain file name");
  }
  const fs::path source = TestMediaPath(name);
  if (!fs::is_regular_file(source)) throw std::runtime_error("TestMediaCopy: no medium " + source.string());
  return CopyFolders::Instance().Copy(source, newName).string();
}

}  // namespace lumora::test
