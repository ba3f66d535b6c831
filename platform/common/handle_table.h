// One handle space for images, sounds and fonts. Numbers are never reused, so a
// stale handle can never reach a newer resource.
#pragma once

#include <unordered_map>
#include <utility>

template <typename Entry>
class HandleTable {
 public:
  int Add(Entry entry) {
    const int handle = next++;
    entries.emplace(handle, std::move(entry));
    return handle;
  }
  Entry* Find(int handle) {
    auto it = entries.find(handle);
    return it == entries.end() ? nullptr : &it->second;
  }
  bool Remove(int handle) { return entries.erase(handle) > 0; }
  template <typename Pred>
  void RemoveIf(Pred pred) {
    for (auto it = entries.begin(); it != entries.end();) {
      it = pred(it->second) ? entries.erase(it) : std::next(it);
    }
  }
  template <typename Fn>
  void ForEach(Fn fn) {
    for (auto& [handle, entry] : entries) fn(handle, entry);
  }
  void Clear() { entries.clear(); }
  size_t Size() const { return entries.size(); }

 private:
  // Starts away from 0 so that an uninitialised int field is not a live handle.
  int next = 0x100;
  std::unordered_map<int, Entry> entries;
};
