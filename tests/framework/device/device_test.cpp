/*
 * Gives the platform a made-up screen size and density, creates the device and checks what it
 * derives from them. Size and density have to be set before Create, because the choice between
 * phone and tablet is made once. The ratio is followed from frame to frame instead, and a change
 * is announced to subscribers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/core/reset.h"
#include "engine/scene/node.h"
#include "framework/device/device.h"

namespace {

using Vesk::Device;

Device* MakeDevice(int _width, int _height, float _dpi) {
    Engine::Platform::SetScreenSize(_width, _height);
    Engine::Platform::SetDpi(_dpi);
    return Device::Create();
}

TEST(Device, PhoneOrTabletFromTheDiagonal) {
    struct Case {
        int width, height;
        float dpi;
        bool tablet;
        float diagonal;
    };
    // The diagonal in pixels is divided by the density: 1080 x 1920 gives about 2203 pixels, which
    // is 13.77 inches at 160 and 4.59 at 480.
    const Case cases[] = {
        {1080, 1920, 160.0f, true, 13.77f}, {1080, 1920, 480.0f, false, 4.59f},
        {1080, 1920, 0.0f, true, 13.77f},  // nobody reported a density: 160
        {540, 960, 440.0f, false, 2.50f},   {1536, 2048, 264.0f, true, 9.70f},
    };
    for (const Case& c : cases) {
        // Without the reset, the decision taken for the previous row would still stand.
        Engine::ResetAll();
        MakeDevice(c.width, c.height, c.dpi);
        EXPECT_EQ(Device::Tablet(), c.tablet) << c.width << "x" << c.height << " at " << c.dpi;
        EXPECT_NEAR(Device::DeviceDiagonalSizeInInches(), c.diagonal, 0.01f);
        EXPECT_EQ(Device::Phone(), !c.tablet);
    }
    EXPECT_FLOAT_EQ(Device::Dpi(), 264.0f);
    EXPECT_NEAR(Device::PxPerCm(), 264.0f / 2.54f, 1e-3f);
    EXPECT_NEAR(Device::Ratio(), 0.75f, 1e-6f);
}

TEST(Device, RatioChangeIsAnnouncedOnceInTheFirstFrameWithTheNewSize) {
    MakeDevice(540, 960, 440.0f);
    int raised = 0;
    Device::AddOnRatioChanged(Vesk::Delegate<>::Bind(&raised, [&] { ++raised; }));
    std::vector<int> perFrame;
    // Only a change from the previous ratio counts: 0.5625 to 1.78 in the second frame, and back
    // to 0.5625 in the fifth.
    const std::pair<int, int> sizes[] = {{540, 960}, {960, 540},   {960, 540},
                                         {960, 540}, {1080, 1920}, {1080, 1920}};
    for (auto [w, h] : sizes) {
        Engine::Platform::SetScreenSize(w, h);
        int before = raised;
        Engine::Host::RunFrame(1.0f / 60.0f);
        perFrame.push_back(raised - before);
    }
    EXPECT_EQ(perFrame, (std::vector<int>{0, 1, 0, 0, 1, 0}));
    EXPECT_NEAR(Device::Ratio(), 0.5625f, 1e-6f);
    EXPECT_TRUE(Device::Phone()) << "the phone / tablet decision is taken once";
}

}  // namespace
