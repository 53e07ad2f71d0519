/*
 * Checks three things. RequiredLibrary reports a library that won't load, or a function it lacks,
 * as an AppError carrying Err::ObjectError, the caller's source and a description naming what is
 * missing. SdlAudio, VorbisFile and Sodium each construct without throwing. LoadedOnce<T>::Get
 * runs its loader again after a throw, but once a load succeeds every caller, from any thread,
 * gets the same stored object.
 */
#include "platform/LoadedLibrary.h"

#include "platform/AppError.h"
#include "platform/SdlAudio.h"
#include "platform/Sodium.h"
#include "platform/VorbisFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

using namespace platform;

// Only the start of the description is compared, so the first case stops at the colon and leaves
// the loader's own reason free.
TEST(LoadedLibrary, AMissingLibraryOrFunctionRaisesAnErrorNamingIt) {
    const struct {
        const char* library;
        const char* symbol;
        QString description;
    } cases[] = {
        {"libtolvane-nothing.so.0", "any", "The sound library libtolvane-nothing.so.0 cannot be used: "},
        {"libsodium.so.23", "no_such_function",
         "The sound library libsodium.so.23 cannot be used: no_such_function is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.library);
        try {
            const RequiredLibrary library(c.library, "OggPlayer", "sound");
            void (*function)() = nullptr;
            library.Resolve(function, c.symbol);
            // Reached only when neither the constructor nor Resolve threw, which the test counts
            // as a failure.
            ADD_FAILURE() << "no error raised";
        } catch (const AppError& error) {
            EXPECT_EQ(error.Number(), Err::ObjectError);
            EXPECT_EQ(error.Source(), "OggPlayer");
            EXPECT_TRUE(error.Description().startsWith(c.description)) << error.Description().toStdString();
        }
    }
}

// Every library loaded on first use finds each function it names: a misspelt name would fail only on the
// first sound or the first password, long after the start.
TEST(LoadedLibrary, EveryLibraryLoadedOnFirstUseHasTheFunctionsItNames) {
    // Each lambda constructs one library wrapper, which loads it and resolves its names; wrapping
    // them in std::function lets one loop cover all three.
    const std::function<void()> loads[] = {[] { SdlAudio(); }, [] { VorbisFile(); }, [] { Sodium(); }};
    for (const auto& load : loads) EXPECT_NO_THROW(load());
}

TEST(LoadedLibrary, AFailedLoadIsTriedAgainAndASuccessfulOneIsKeptForEveryThread) {
    struct CountedApi {
        int load = 0;
    };
    // These are static because the loader below must convert to a plain function pointer, and a
    // captureless lambda can still reach statics.
    static int loadsCalled;
    static bool loadFails;
    loadsCalled = 0;
    loadFails = true;
    // Unary + turns the captureless lambda into a function pointer, the form LoadedOnce takes
    // here.
    LoadedOnce<CountedApi> once(+[] {
        ++loadsCalled;
        if (loadFails) throw AppError(Err::ObjectError, "test", "not yet");
        // The result records which call produced it, so a value of 3 later proves the third call's
        // result is the one kept.
        return CountedApi{loadsCalled};
    });

    EXPECT_THROW(once.Get(), AppError);
    EXPECT_THROW(once.Get(), AppError);
    // Two failing Get calls ran the loader twice, so a failure is not stored.
    EXPECT_EQ(loadsCalled, 2);

    loadFails = false;
    std::vector<const CountedApi*> seen(8, nullptr);
    std::vector<std::thread> threads;
    // Each thread writes only its own slot of seen, so the threads never share a write.
    for (auto& api : seen) threads.emplace_back([&api, &once] { api = &once.Get(); });
    for (auto& thread : threads) thread.join();
    // Eight concurrent Get calls add one to loadsCalled, so the loader ran exactly once for all of
    // them.
    EXPECT_EQ(loadsCalled, 3) << "loaded once, by the first of the threads";
    for (const CountedApi* api : seen) {
        ASSERT_EQ(api, seen.front());
        EXPECT_EQ(api->load, 3);
    }
}
