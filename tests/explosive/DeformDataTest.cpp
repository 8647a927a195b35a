/*
 * Tests the images of the deformation that a DevudSurface node writes for each frame, and the
 * DeformDataRamp node that remaps such samples. The wall and bomb come from BlastScene, so a
 * pixel's expected value follows from its distance to the bomb. Runs build on each other: the peak
 * found in one run sets the scale of the images in the next, so the order of the `goTo` calls
 * matters.
 */
#include "BlastScene.h"

#include "explosive/TiffImage.h"

#include <maya/MFnDoubleArrayData.h>
#include <tiffio.h>

#include <cmath>

using support::contains;

namespace {

class DeformData : public BlastScene {
protected:
    DeformData()
    {
        std::filesystem::create_directories(workspace() / "images");
        // The bomb sits 3 behind the corner CV at (2, 2), which makes the top right pixel the
        // brightest.
        mel("setAttr devud.DeformDataFlag 1; setAttr devud.SampleDataSizeU 5; setAttr devud.SampleDataSizeV 3;"
            "setAttr bomb.Center 2 2 -3");
    }

    /// The red of each pixel of a frame's image, as libtiff reads it, from the top left.
    std::vector<int> reds(int frame)
    {
        const auto file = workspace() / "images" / ("_devud." + std::to_string(frame) + ".tiff");
        const std::unique_ptr<TIFF, void (*)(TIFF*)> tiff(TIFFOpen(file.c_str(), "r"), TIFFClose);
        if (!tiff)
            throw std::runtime_error("cannot read " + file.string());
        std::uint32_t width = 0, height = 0;
        const char* software = nullptr;
        TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
        TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
        // The string belongs to libtiff and is valid only while `tiff` is open, so it is compared
        // inside this function.
        TIFFGetField(tiff.get(), TIFFTAG_SOFTWARE, &software);
        EXPECT_EQ(width, 5u);
        EXPECT_STREQ(software, "Vorund Deform Data TIFF v1.7");
        // The pixels are stored uncompressed at three bytes each: 5 x 3 of them make 245 + 45 =
        // 290 bytes.
        EXPECT_EQ(std::filesystem::file_size(file), 245 + 3 * width * height);

        std::vector<std::uint32_t> raster(width * height);
        TIFFReadRGBAImageOriented(tiff.get(), width, height, raster.data(), ORIENTATION_TOPLEFT);
        std::vector<int> result;
        for (const std::uint32_t pixel : raster)
            result.push_back(static_cast<int>(TIFFGetR(pixel)));
        return result;
    }
};

TEST_F(DeformData, ImagesAreScaledByThePreviousRun)
{
    goTo(1);
    goTo(25);
    // The first run has no earlier peak to scale by, so its image is black, though it does record
    // the peak: push(3, 7) = 0.7 * 0.35 * 8 = 1.96.
    EXPECT_EQ(reds(25), std::vector<int>(15, 0));
    EXPECT_NEAR(get("devud.MaxDeform"), push(3, 7), 1e-5);
    EXPECT_NEAR(get("devud.SampleMax"), push(3, 7), 1e-5);
    EXPECT_EQ(get("devud.SampleStepV"), 0.5);

    goTo(1);
    goTo(25);
    const std::vector<int> image = reds(25);
    ASSERT_EQ(image.size(), 15u);
    for (int i = 0; i < 15; ++i) {
        // Columns are 1 apart and rows 2. Pixel 0 is hypot(4, 0, 3) = 5 from the bomb, where the
        // push is 0.5 * 0.25 * 8 = 1.
        const double distance = std::hypot(4 - i % 5, i / 5 * 2, 3);
        // Values are cut to whole numbers, so a pixel lies up to 1 below the exact value;
        // subtracting 0.5 centres the tolerance on that range. Pixel 0 is 1 / 1.96 * 255 = 130.1,
        // stored as 130.
        EXPECT_NEAR(image[i], push(distance, 10 - distance) / push(3, 7) * 255 - 0.5, 0.51) << i;
    }
    // Half a second later the push is 0.7 * 0.6 * 8 = 3.36, above the 1.96 that the scale rests
    // on, so the pixel must stop at 255 and not wrap round.
    goTo(37);
    EXPECT_EQ(reds(37)[4], 255);
}

TEST_F(DeformData, OddGridsAndBadFoldersLeaveTheDeformationAlone)
{
    mel("setAttr devud.SampleDataSizeV 1");
    goTo(25);
    EXPECT_EQ(reds(25).size(), 5u);
    // With a single row there is no interval to divide by, and the step has to be 0.
    EXPECT_EQ(get("devud.SampleStepV"), 0);

    takeOutput();
    // 65536 * 65536 is 2^32, which becomes 0 in 32 bits. Such a grid has to end in an error
    // without any samples.
    mel("setAttr devud.SampleDataSizeU 65536; setAttr devud.SampleDataSizeV 65536");
    goTo(25);
    EXPECT_TRUE(contains(takeOutput(), "ERROR: Bad File Name: "));
    EXPECT_EQ(get("devud.SampleMax"), 0);

    mel("setAttr devud.SampleDataSizeU 2; setAttr devud.SampleDataSizeV 2;"
        "setAttr -type \"string\" devud.DeformDataPath \"/nowhere\"");
    // The file name takes the whole part of the frame, so 25.7 becomes 25.
    goTo(25.7);
    EXPECT_TRUE(contains(takeOutput(), "ERROR: Bad File Name: /nowhere/_devud.25.tiff\n"));
    EXPECT_GT(offset(2, 2).z, 1);
    // Linux lets `/dev/full` be opened but fails writes to it as if the disk were full, which
    // tests errors that come after opening.
    EXPECT_FALSE(TiffImage::create(2, 2)->write("/dev/full"));
}

using DeformDataRamp = support::PluginTest;

TEST_F(DeformDataRamp, RemapsTheSamplesOfAConnectedGrid)
{
    // `feeder` is never tested itself; it only offers a matching `Input` that `ramp` can be
    // connected to.
    mel("createNode DeformDataRamp -n ramp; createNode DeformDataRamp -n feeder");
    EXPECT_EQ(get("ramp.OutSampleSizeU"), 0);
    EXPECT_EQ(takeOutput(), "DeformDataMofifier -- START \nEXIT EARLY \n");
    EXPECT_EQ(integer("getAttr -size ramp.Map"), 1);

    mel(R"(
        setAttr ramp.Map[0] 0 0 1;
        setAttr ramp.Map[1] 1 1 1;
        setAttr feeder.InSampleSizeU 250;
        setAttr feeder.InSampleMax 4;
        connectAttr feeder.Input ramp.Input;
    )");
    EXPECT_TRUE(numbers("getAttr ramp.OutSampleData").empty());
    takeOutput();

    // Divided by the maximum of 4 these are 0, 0.25, 0.5 and 1, which the straight ramp from 0 to
    // 1 returns unchanged.
    const double samples[] = {0, 1, 2, 4};
    MObject sampleData = MFnDoubleArrayData().create(MDoubleArray(samples, 4));
    plug("feeder.InSampleData").setValue(sampleData);
    EXPECT_EQ(numbers("getAttr ramp.OutSampleData"), (std::vector{0.0, 0.25, 0.5, 1.0}));
    EXPECT_EQ(takeOutput(), "DeformDataMofifier -- START \n0DeformDataMofifier -- END \n");
    EXPECT_EQ(get("ramp.OutSampleSizeU"), 250);
    EXPECT_EQ(get("ramp.OutSampleMax"), 4);
}

} // namespace
