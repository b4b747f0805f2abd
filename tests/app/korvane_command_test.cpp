// The korvane command as a person starts it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "../engine/storage/temp_folder.h"

namespace {

struct Finished {
    int status;  // the exit status: 124 when it had to be stopped, -1 when it died of a signal
    std::string errors;
};

// Runs korvane with the arguments, stderr kept and stdout dropped. A run that should have ended at once
// is stopped after a minute, so a loop that never ends fails instead of hanging the suite.
Finished RunKorvane(const std::string& arguments) {
    const std::string command =
        "timeout 60 " + std::string(KORVANE_COMMAND) + " " + arguments + " 2>&1 >/dev/null";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, "cannot start " + command};
    std::string errors;
    char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) errors.append(chunk, n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, errors};
}

}  // namespace

TEST(KorvaneCommand, FramesTakesOneOrMoreAndAnythingLessIsABadValueWithTheUsage) {
    TempFolder saves;
    const std::string start = "--headless --validation --save-dir " + saves.Path().string() + " --frames ";
    for (const std::string bad : {"0", "-3"}) {
        SCOPED_TRACE(bad);
        const Finished run = RunKorvane(start + bad);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.errors.find("bad value '" + bad + "' for --frames"), std::string::npos) << run.errors;
        EXPECT_NE(run.errors.find("end after N frames (N >= 1)"), std::string::npos)
            << "the usage says what N takes: " << run.errors;
    }
    EXPECT_EQ(RunKorvane(start + "1").status, 0);
}
