/*
 * Keeps decoded sounds by path, each tied to its file's stamp, and decodes them one step per
 * Prepare call. Sounds too long to keep are handed off as streams. When held bytes exceed the
 * budget, the least recently used chunks that no one else holds are dropped. An entry holds a
 * decoding in progress, a finished chunk, or neither; neither marks the file as broken until its
 * stamp changes. Chunks are decoded for one device format, so SetFormat empties the cache whenever
 * the format differs.
 */
#include "audio/sound_cache.h"

#include <algorithm>
#include <vector>

namespace vantrel {

SoundCache::SoundCache(std::size_t budgetBytes, std::size_t streamAboveBytes)
    : budget_(budgetBytes), streamAbove_(streamAboveBytes) {}

SoundCache::~SoundCache() = default;

void SoundCache::SetFormat(const DeviceFormat& format) {
  if (format == format_) return;
  format_ = format;
  entries_.clear();
}

SoundCache::Prepared SoundCache::Prepare(const std::string& path) {
  const std::optional<FileStamp> stamp = StampOf(path);
  // A file that cannot be stamped loses any entry it had and gets a default Prepared.
  if (!stamp) {
    entries_.erase(path);
    return {};
  }
  auto found = entries_.find(path);
  if (found != entries_.end() && found->second.stamp == *stamp) {
    Entry& entry = found->second;
    entry.lastUse = ++clock_;
    // A finished entry without a chunk is a file remembered as broken, and it stays Broken until
    // its stamp changes.
    if (!entry.decoding) return {entry.chunk ? State::Ready : State::Broken, entry.chunk, nullptr};
  } else {
    if (found != entries_.end()) entries_.erase(found);
    ++reads_;
    auto decoding = std::make_unique<SoundDecoding>(path, format_);
    if (!decoding->Broken() && decoding->ConvertedSize() > streamAbove_) {
      // Too long to keep: played as it is decoded.
      entries_.erase(path);
      Prepared stream;
      stream.state = State::Stream;
      stream.stream = decoding->TakePieces();
      return stream;
    }
    // Remembered under the stamp of the file it opened: a file written while it
    // is read is not remembered as it was, and its next open reads it afresh.
    const FileStamp opened = decoding->Broken() ? *stamp : decoding->Stamp();
    found = entries_.insert_or_assign(path, Entry{opened, nullptr, std::move(decoding), ++clock_}).first;
  }

  Entry& entry = found->second;
  // Each call advances the decoding by one step. On Busy the entry is kept, so the next Prepare
  // for this path resumes it.
  const SoundDecoding::Progress progress = entry.decoding->Step();
  if (progress == SoundDecoding::Progress::Busy) return {State::Decoding, nullptr, nullptr};
  entry.chunk = progress == SoundDecoding::Progress::Done ? entry.decoding->TakeResult() : nullptr;
  entry.decoding.reset();
  Chunk chunk = entry.chunk;
  // The new chunk is also held by the local copy, so its use count is at least two and this Trim
  // cannot evict it.
  Trim();
  return {chunk ? State::Ready : State::Broken, chunk, nullptr};
}

void SoundCache::RememberBroken(const std::string& path, const FileStamp& stamp) {
  entries_.insert_or_assign(path, Entry{stamp, nullptr, nullptr, ++clock_});
}

SoundCache::Chunk SoundCache::Get(const std::string& path) {
  for (;;) {
    // Repeats Prepare until the decoding is no longer busy, so the whole sound is decoded here on
    // the calling thread.
    Prepared prepared = Prepare(path);
    if (prepared.state != State::Decoding) return prepared.chunk;
  }
}

bool SoundCache::IsFresh(const std::string& path) const {
  auto found = entries_.find(path);
  return found != entries_.end() && !found->second.decoding && StampOf(path) == found->second.stamp;
}

void SoundCache::Clear() { entries_.clear(); }

void SoundCache::StopDecoding() {
  std::erase_if(entries_, [](const auto& entry) { return entry.second.decoding != nullptr; });
}

std::size_t SoundCache::HeldBytes() const {
  std::size_t total = 0;
  for (const auto& [path, entry] : entries_)
    if (entry.chunk) total += entry.chunk->bytes;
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
  // Oldest first. With a budget of 100, 150 held, and idle chunks of 30 (last use 2) and 40 (last
  // use 5), both go: 150 becomes 120, then 80.
  for (auto it : idle) {
    if (held <= budget_) break;
    held -= it->second.chunk->bytes;
    entries_.erase(it);
  }
}

}  // namespace vantrel
