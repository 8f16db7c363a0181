/*
 * Checks a block allocator from outside, by the addresses it hands out: a released block has to
 * come back for a request of the same size class, and blocks held together have to be aligned and
 * different. Filling each block with the bytes asked for makes sure that the memory can be
 * written.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/base/RecycledBlocks.h"

namespace {

using Engine::RecycledBlocks::Allocate;
using Engine::RecycledBlocks::Release;

bool AlignedTo(const void* block, std::size_t alignment) {
    return reinterpret_cast<std::uintptr_t>(block) % alignment == 0;
}

// A released block serves the next request of its size class, so a start-and-stop every frame reuses memory.
TEST(RecycledBlocks, AReleasedBlockServesTheNextRequestOfItsSize) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "under the address sanitizer blocks go back to the heap, so it can see a use after release";
#endif
    struct Case { std::size_t bytes; std::size_t sameClass; };
    // Classes are powers of two from 16 up: 500 fits 512, while 600 needs 1024. Each case has a
    // class of its own, so a block left by an earlier case cannot answer for it.
    constexpr Case kCases[] = {{1, 16}, {24, 32}, {500, 512}, {600, 1024}, {9000, 16384}};
    for (const auto [bytes, sameClass] : kCases) {
        void* first = Allocate(bytes);
        std::memset(first, 0xAB, bytes);
        Release(first);
        void* second = Allocate(sameClass);
        EXPECT_EQ(second, first) << bytes << " and " << sameClass << " bytes";
        Release(second);
    }
}

TEST(RecycledBlocks, BlocksAreAlignedAndDistinctWhileHeld) {
    // The blocks stay held until they have been compared, since a released one could rightly be
    // handed out again.
    std::vector<void*> held;
    for (std::size_t alignment : {std::size_t{16}, std::size_t{64}, std::size_t{256}}) {
        for (std::size_t bytes : {std::size_t{8}, std::size_t{100}, std::size_t{3000}, std::size_t{40000}}) {
            void* block = Allocate(bytes, alignment);
            EXPECT_TRUE(AlignedTo(block, alignment)) << bytes << " bytes at " << alignment;
            std::memset(block, 0xCD, bytes);
            held.push_back(block);
        }
    }
    for (std::size_t i = 0; i < held.size(); ++i) {
        for (std::size_t j = i + 1; j < held.size(); ++j) EXPECT_NE(held[i], held[j]);
    }
    for (void* block : held) Release(block);
    // Releasing null is allowed and does nothing.
    Release(nullptr);
}

} // namespace
