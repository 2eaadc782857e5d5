// The template bitmaps compiled into the program, and the clock and message pump.

#include <gtest/gtest.h>

#include "platform/win32/windows_api.h"

#include <string>

#include "base/bmp_file.h"
#include "platform/clock.h"
#include "platform/resources.h"
#include "platform/win32/win32_desktop.h"
#include "table/template_cache.h"

namespace solvane {
namespace {

class Win32ServicesTest : public ::testing::Test {
  protected:
    Win32ServicesTest() : scope_(desktop_.AsServices()) {}

    platform::win32::Win32Desktop desktop_;
    platform::ServicesScope scope_;
};

TEST_F(Win32ServicesTest, EveryTemplateResourceEqualsItsFile) {
    const std::vector<int32_t> ids = ReaderTemplateIds();
    ASSERT_EQ(ids.size(), 23u);
    for (const int32_t id : ids) {
        const std::string file =
            std::string(SOLVANE_SOURCE_DIR) + "/res/bitmaps/" + std::to_string(id) + ".bmp";
        const BmpReadResult expected = ReadBmpFile(file);
        ASSERT_TRUE(expected.Ok()) << file << ": " << expected.error;
        EXPECT_EQ(platform::Current().resources->LoadBitmap(id), expected.image) << id;
    }
    EXPECT_TRUE(PreloadTemplates().empty());
}

TEST_F(Win32ServicesTest, AnUnknownIdIsAnEmptyPicture) {
    EXPECT_TRUE(platform::Current().resources->LoadBitmap(4242).Empty());
}

TEST_F(Win32ServicesTest, PumpingDispatchesPostedMessagesAndKeepsAQuitForTheLoop) {
    platform::Clock& clock = *platform::Current().clock;
    const uint32_t start = clock.TickCount();
    clock.Sleep(30);
    EXPECT_GE(clock.TickCount() - start, 20u);

    PostThreadMessageA(GetCurrentThreadId(), WM_QUIT, 7, 0);
    clock.PumpMessages();
    MSG message;
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(message.wParam, 7u);
}

}  // namespace
}  // namespace solvane
