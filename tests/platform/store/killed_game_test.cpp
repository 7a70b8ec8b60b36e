/*
 * Kills a forked copy of the game at chosen moments and checks what its store file then holds. The
 * child plays frames and sends the number of each ended one through a pipe; the parent waits for
 * enough of them, sleeps, kills the child, drains the pipe and opens the store itself. The last
 * number received is the least the file must hold, and equal slots show that a frame was written
 * whole.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/store/store_frame_flush.h"
#include "store_test_support.h"

namespace {

using namespace platform;
using store_testing::StoreTest;

/// Slots every frame overwrites with its number: a half-written frame would leave them unequal.
constexpr int slotCount = 300;

/// Writes the frame number into every slot, and a key of the frame's own, every frame.
class FrameWriter : public Behaviour {
public:
    void Update() override {
        const int frame = static_cast<int>(Time::frameCount());
        for (int slot = 0; slot < slotCount; ++slot) KeyValueStore::SetInt("slot" + std::to_string(slot), frame);
        // These keys are not overwritten by later frames, so a lost earlier frame shows as a gap
        // that the slots alone would hide.
        KeyValueStore::SetInt("frame" + std::to_string(frame), frame);
    }
};

/// The child's life: play frames until killed, telling the parent each frame that has ended.
[[noreturn]] void PlayUntilKilled(Engine& engine, const std::filesystem::path& folder, int report) {
    // _exit() leaves without running the exit handlers or flushing the stream buffers copied from
    // the test process. The codes 3 and 4 show up in the parent's message and tell which step
    // failed.
    if (!KeyValueStore::Open(folder)) ::_exit(3);
    engine.AddModule(std::make_unique<StoreFrameFlush>());
    GameObject::Create("Writer").AddComponent<FrameWriter>();
    for (int frame = 0; frame < 1'000'000; ++frame) {
        engine.Tick(1.0f / 60.0f);
        const int ended = static_cast<int>(Time::frameCount());
        // Sent after Tick() has returned, so a reported frame is one whose flush is over. An int
        // is small enough for a pipe to take it in one piece.
        if (::write(report, &ended, sizeof ended) != sizeof ended) ::_exit(4);
    }
    ::_exit(0);
}

using KilledGameTest = StoreTest;

TEST_F(KilledGameTest, KeepsEveryFrameThatEndedAndNoHalfFrame) {
    // Kill points: at once after a frame ended, and at several moments inside the next one.
    const int killDelaysMicroseconds[] = {0, 150, 400, 900, 1700, 2600};
    for (const int delay : killDelaysMicroseconds) {
        SCOPED_TRACE("killed " + std::to_string(delay) + " µs after a frame ended");
        testing_support::TempFolder saves;
        int channel[2];
        ASSERT_EQ(::pipe(channel), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(channel[0]);
            PlayUntilKilled(*engine, saves.path(), channel[1]);
        }
        ::close(channel[1]);

        int lastEnded = 0;
        // Varies the frame as well as the moment: a delay of 0 gives frame 5, 150 gives 5 + 3 = 8
        // and 1700 gives 5 + 6 = 11.
        const int killAfterFrame = 5 + delay % 7;
        while (lastEnded < killAfterFrame && ::read(channel[0], &lastEnded, sizeof lastEnded) == sizeof lastEnded) {}
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        ::kill(child, SIGKILL);
        // Waiting also makes sure the child is gone, and its file locks with it, before the parent
        // opens the store.
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own with " << WEXITSTATUS(status);
        // Frames reported between the loop above and the kill are still in the pipe. Reading ends
        // once they are used up because no write end is left open; had the parent kept its own,
        // this would wait forever.
        for (int ended = 0; ::read(channel[0], &ended, sizeof ended) == sizeof ended;) lastEnded = ended;
        ::close(channel[0]);
        ASSERT_GE(lastEnded, killAfterFrame);

        Log::Clear();
        ASSERT_TRUE(KeyValueStore::Open(saves.path()));
        EXPECT_EQ(Log::count(), 0u);
        const int kept = KeyValueStore::GetInt("slot0", -1);
        // May be greater than lastEnded: the child can be killed after a frame was written but
        // before it was reported.
        EXPECT_GE(kept, lastEnded);
        for (int slot = 1; slot < slotCount; ++slot) ASSERT_EQ(KeyValueStore::GetInt("slot" + std::to_string(slot), -1), kept) << "slot " << slot;
        for (int frame = 1; frame <= kept; ++frame) EXPECT_TRUE(KeyValueStore::HasKey("frame" + std::to_string(frame))) << "frame " << frame;
        EXPECT_FALSE(KeyValueStore::HasKey("frame" + std::to_string(kept + 1)));
        // Lets go of the file before the temporary folder goes out of scope at the end of this
        // pass.
        KeyValueStore::UseMemoryOnly();
    }
}

} // namespace
