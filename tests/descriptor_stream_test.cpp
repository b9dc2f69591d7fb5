// Tests of files opened for reading: their bytes in turn, and read at any place from where the
// file stood when first asked.
#include "system/descriptor_stream.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace qvx {
namespace {

class DescriptorStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = std::filesystem::temp_directory_path() /
                ("qvx_descriptor_test_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::ofstream(path_, std::ios::binary) << "0123456789";
    }
    void TearDown() override { std::filesystem::remove(path_); }

    std::filesystem::path path_;
};

TEST_F(DescriptorStreamTest, ReadsAFileAtAnyPlaceFromWhereItStood) {
    std::error_code error;
    const auto file = open_file(path_.string(), error);
    ASSERT_NE(file, nullptr) << error.message();
    char bytes[16] = {};
    ASSERT_EQ(file->read(bytes, 3).count, 3U);
    PositionedSource* const places = file->positioned();
#if defined(_WIN32)
    EXPECT_EQ(places, nullptr);
#else
    ASSERT_NE(places, nullptr);
    const Transfer middle = places->read_at(2, bytes, 4);
    EXPECT_EQ(std::string(bytes, middle.count), "5678");
    const Transfer end = places->read_at(5, bytes, sizeof bytes);
    EXPECT_EQ(std::string(bytes, end.count), "89");
    EXPECT_EQ(places->read_at(7, bytes, sizeof bytes).count, 0U);
    EXPECT_FALSE(places->read_at(~std::uint64_t{0} - 1, bytes, sizeof bytes).error);
    // Reading at places leaves the file where it stood, until it is moved on.
    const Transfer next = file->read(bytes, 2);
    EXPECT_EQ(std::string(bytes, next.count), "34");
    places->read_up_to(5);
    const Transfer rest = file->read(bytes, sizeof bytes);
    EXPECT_EQ(std::string(bytes, rest.count), "89");
#endif
}

TEST(DescriptorStream, APipeHasNoPlaces) {
#if defined(_WIN32)
    GTEST_SKIP() << "no positioned reads on Windows";
#else
    FILE* const pipe = ::popen("echo 1", "r");
    ASSERT_NE(pipe, nullptr);
    DescriptorSource source(::fileno(pipe));
    EXPECT_EQ(source.positioned(), nullptr);
    ::pclose(pipe);
#endif
}

}  // namespace
}  // namespace qvx
