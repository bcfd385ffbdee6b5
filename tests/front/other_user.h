// Files of other owners, and a process of another user, for the tests of the
// settings file. Only root can make them; the tests skip elsewhere.
#pragma once

#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>

namespace vantrel::testing {

// Two accounts that are not the test's own: "nobody", and an unnamed one.
inline constexpr uid_t kNobody = 65534;
inline constexpr uid_t kStranger = 65533;

inline bool CanActAsOtherUsers() { return ::geteuid() == 0; }

inline void GiveTo(const std::filesystem::path& path, uid_t user) {
  if (::chown(path.c_str(), user, user) != 0) ADD_FAILURE() << "chown " << path;
}

inline struct stat StatOf(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) ADD_FAILURE() << "stat " << path;
  return st;
}

// Runs `body` in a child process that has become `user` (with its own group
// only), and returns what it returned.
inline bool RunAs(uid_t user, const std::function<bool()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0) ::_exit(2);
    ::_exit(body() ? 0 : 1);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace vantrel::testing
