#include "engine/assets/image_loader.h"

#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include "engine/assets/temp_folder.h"

namespace {

TEST(ImageLoader, ReadsRowsTopDownAsRgbaAndExplainsBadFiles) {
    TestSupport::TempFolder folder;
    // 2×2 RGB (no alpha channel in the file): red, green / blue, white.
    const unsigned char rgb[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
    ASSERT_NE(stbi_write_png(folder.File("tiny.png").c_str(), 2, 2, 3, rgb, 6), 0);

    Engine::Image image;
    std::string error;
    ASSERT_TRUE(Engine::Images::Load(folder.File("tiny.png"), image, &error)) << error;
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.At(0, 0), (Engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(image.At(1, 0), (Engine::Color32{0, 255, 0, 255}));
    EXPECT_EQ(image.AtFromBottom(0, 0), (Engine::Color32{0, 0, 255, 255}));

    folder.Write("broken.png", "\x89PNG\r\n\x1a\nnot really");
    for (const std::string& name : {std::string("broken.png"), std::string("absent.png")}) {
        EXPECT_FALSE(Engine::Images::Load(folder.File(name), image, &error)) << name;
        EXPECT_TRUE(image.Empty());
        EXPECT_NE(error.find(folder.File(name)), std::string::npos) << error;
    }
    EXPECT_NE(error.find("does not exist"), std::string::npos);
}

}  // namespace
