// nbInitPlugIn on the real global heap: each call releases the blocks the host's
// pointer variables held before, so repeating it leaves the heap as it was.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>

extern "C" void __stdcall nbInitPlugIn(void*, char**, char**, char**);

namespace {

// Blocks in use on the process heap, where GlobalAlloc takes fixed memory.
int BusyHeapBlocks() {
  HANDLE heap = GetProcessHeap();
  HeapLock(heap);
  PROCESS_HEAP_ENTRY entry{};
  int busy = 0;
  while (HeapWalk(heap, &entry)) {
    if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) ++busy;
  }
  HeapUnlock(heap);
  return busy;
}

char* HostBlock(const char* text) {
  auto* block = static_cast<char*>(GlobalAlloc(GMEM_FIXED, std::strlen(text) + 1));
  std::strcpy(block, text);
  return block;
}

TEST(InitPlugInOnTheGlobalHeap, RepeatedCallsReleaseThePreviousBlocks) {
  char* title = HostBlock("a title the host had");
  char* publisher = HostBlock("a publisher");
  char* hint = HostBlock("a hint");
  nbInitPlugIn(nullptr, &title, &publisher, &hint);
  const int busyAfterFirstCall = BusyHeapBlocks();
  for (int call = 0; call < 200; ++call) nbInitPlugIn(nullptr, &title, &publisher, &hint);
  EXPECT_EQ(BusyHeapBlocks(), busyAfterFirstCall);

  EXPECT_STREQ(title, "Lumora 0.1b");
  EXPECT_EQ(GlobalSize(title), std::strlen(title) + 1);  // fixed blocks of text length plus one
  for (char* block : {title, publisher, hint}) EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST(InitPlugInOnTheGlobalHeap, RussianHintArrivesInTheAnsiCodePage) {
  if (GetACP() != 1251) GTEST_SKIP() << "needs the Russian ANSI code page (LANG=ru_RU.UTF-8)";
  char* title = nullptr;
  char* publisher = nullptr;
  char* hint = nullptr;
  nbInitPlugIn(nullptr, &title, &publisher, &hint);
  EXPECT_STREQ(hint, "VLC Media Player \xe4\xeb\xff DorBook.");  // "для" in code page 1251
  for (char* block : {title, publisher, hint}) GlobalFree(block);
}

}  // namespace
