/*
 * Checks GetAspectRatio on frames that carry nothing but a size and a sample aspect ratio,
 * including unusable ratios, a zero height and a null frame.
 */
#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

#include "Proc/Pictorium/Types/GetAspectRatio.h"
#include "Sdk/Keystone/RefCounted.h"

using namespace Ordane::Proc;

namespace {

// A frame that only has a shape.
class ShapeOnlyFrame : public IDataVideo, public Ordane::RefCounted {
public:
    ShapeOnlyFrame(unsigned int width, unsigned int height, int num, int den)
        : m_width(width), m_height(height), m_num(num), m_den(den)
    {
    }

    unsigned int GetWidth() const override { return m_width; }
    unsigned int GetHeight() const override { return m_height; }
    int GetSampleAspectNum() const override { return m_num; }
    int GetSampleAspectDen() const override { return m_den; }
    AVPixelFormat GetPixelFormat() const override { return AV_PIX_FMT_YUV420P; }
    // No picture behind it: the result has to come from the four shape values.
    const AVFrame* GetAVFrame() const override { return nullptr; }
    boost::intrusive_ptr<IDataVideo> Clone(int) const override { return nullptr; }
    Ordane::avTime GetTime() const override { return Ordane::avTimeNone; }
    Ordane::avTime GetDuration() const override { return Ordane::avTimeNone; }

private:
    const unsigned int m_width;
    const unsigned int m_height;
    const int m_num;
    const int m_den;
};

} // namespace

TEST(GetAspectRatio, IsTheDisplayAspectWithUnknownPixelsTakenAsSquare)
{
    // The expected value is width * num / (height * den): 720 * 16 / (576 * 15) = 11520 / 8640 =
    // 4/3. A ratio with a zero or negative part counts as 1:1, so 640x480 at -4:3 gives 640 / 480.
    // A height of 0 gives 0 instead of a division by zero.
    const struct {
        unsigned int width, height;
        int num, den;
        double aspect;
    } cases[] = {
        {720, 576, 16, 15, 4.0 / 3},
        {720, 576, 64, 45, 16.0 / 9},
        {1920, 1080, 1, 1, 16.0 / 9},
        {640, 480, 0, 1, 4.0 / 3},
        {640, 480, 0, 0, 4.0 / 3},
        {640, 480, 1, 0, 4.0 / 3},
        {640, 480, -4, 3, 4.0 / 3},
        {640, 0, 1, 1, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " at " << c.num << ":" << c.den);
        EXPECT_NEAR(GetAspectRatio(new ShapeOnlyFrame(c.width, c.height, c.num, c.den)), c.aspect, 1e-9);
    }
    EXPECT_EQ(GetAspectRatio(nullptr), 0.0);
}
