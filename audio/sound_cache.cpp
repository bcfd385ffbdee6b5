#include "audio/sound_cache.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

namespace vantrel {

std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return FileStamp{static_cast<std::uintmax_t>(info.st_size),
                   static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

namespace {

SoundCache::Chunk Decode(const std::string& path) {
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (chunk == nullptr) return nullptr;
  // Freeing a chunk also halts any channel still playing it; the voices hold
  // their chunk, so this only ever frees a silent one.
  return SoundCache::Chunk(chunk, [](Mix_Chunk* c) { Mix_FreeChunk(c); });
}

}  // namespace

SoundCache::SoundCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

SoundCache::~SoundCache() = default;

SoundCache::Chunk SoundCache::Get(const std::string& path) {
  const std::optional<FileStamp> stamp = StampOf(path);
  if (!stamp) {
    entries_.erase(path);
    return nullptr;
  }
  auto found = entries_.find(path);
  if (found != entries_.end() && found->second.stamp == *stamp) {
    found->second.lastUse = ++clock_;
    return found->second.chunk;
  }
  if (found != entries_.end()) entries_.erase(found);
  if (stamp->size > kMaxSoundFileBytes) return nullptr;

  ++reads_;
  Chunk chunk = Decode(path);
  // A file written while it was read is not remembered: its next open reads
  // the finished file.
  if (StampOf(path) == stamp) {
    entries_[path] = Entry{*stamp, chunk, ++clock_};
    Trim();
  }
  return chunk;
}

bool SoundCache::IsFresh(const std::string& path) const {
  auto found = entries_.find(path);
  return found != entries_.end() && StampOf(path) == found->second.stamp;
}

void SoundCache::Clear() { entries_.clear(); }

std::size_t SoundCache::HeldBytes() const {
  std::size_t total = 0;
  for (const auto& [path, entry] : entries_)
    if (entry.chunk) total += entry.chunk->alen;
  return total;
}

void SoundCache::Trim() {
  std::size_t held = HeldBytes();
  if (held <= budget_) return;
  std::vector<std::map<std::string, Entry>::iterator> idle;
  for (auto it = entries_.begin(); it != entries_.end(); ++it)
    if (it->second.chunk && it->second.chunk.use_count() == 1) idle.push_back(it);
  std::sort(idle.begin(), idle.end(),
            [](const auto& a, const auto& b) { return a->second.lastUse < b->second.lastUse; });
  for (auto it : idle) {
    if (held <= budget_) break;
    held -= it->second.chunk->alen;
    entries_.erase(it);
  }
}

}  // namespace vantrel
