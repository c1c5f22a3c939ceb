/*
 * Checks the digests, Base64, compression and WAV decoding against known results, then feeds the
 * decoders damaged input, which they must refuse and not partly decode.
 */
#include <gmock/gmock.h>

#include <string>

#include "engine/core/error.h"
#include "engine/io/compression.h"
#include "engine/io/digest.h"
#include "engine/io/wav.h"
#include "engine/io/wav_file.h"

namespace corvane {
namespace {

using namespace std::string_literals;

TEST(DigestTest, MatchesThePublishedVectors) {
  EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(ToHex(HmacSha1("Jefe", "what do ya want for nothing?")),
            "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
  EXPECT_EQ(ToHex(HmacSha256({}, {})),
            "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
}

TEST(Base64Test, RoundTripsEveryPaddingAndRefusesWhatIsNotBase64) {
  EXPECT_EQ(EncodeBase64("\xFB\xFF"), "+/8=");
  // The lengths cover two, one and no padding characters, and the s suffix keeps the zero bytes in
  // the data.
  for (const std::string& data : {""s, "a"s, "a\0"s, "\0\0\0"s, std::string(1000, '\xFF')}) {
    EXPECT_EQ(DecodeBase64(EncodeBase64(data)), data);
  }
  // Line breaks and spaces are skipped. What is refused below is missing or misplaced padding,
  // data after the padding and foreign characters.
  EXPECT_EQ(DecodeBase64("YW\r\nJj "), "abc");
  for (const char* text : {"YWJ", "Y===", "====", "YQ==YQ==", "YQ=Q", "{\"a\"", "YWJj----"}) {
    EXPECT_EQ(DecodeBase64(text), std::nullopt) << text;
  }
}

TEST(CompressionTest, AcceptsOnlyAWholeStreamOfTheStatedLength) {
  const std::string data(100000, 'x');
  const std::string stream = Compress(data);
  EXPECT_EQ(Decompress(stream, data.size()), data);
  EXPECT_EQ(Decompress(Compress(""), 0), "");
  // The largest length must end in an Error like the others, and not in a failed allocation of
  // that size.
  for (const size_t length : {size_t{0}, data.size() - 1, data.size() + 1, size_t{1} << 60}) {
    EXPECT_THROW(Decompress(stream, length), Error) << length;
  }
  EXPECT_THROW(Decompress(stream.substr(0, stream.size() - 1), data.size()), Error);
}

TEST(WavTest, ReadsPcmAndRefusesEveryTruncation) {
  // Samples are little-endian, so the bytes 00 80 are -32768 and FF 7F are 32767.
  const std::string file = WavFile(2, 8000, 16, "\x01\x00\xFF\xFF\x00\x80\xFF\x7F"s);
  const Waveform stereo = DecodeWav(file);
  EXPECT_EQ(stereo.sampleRate, 8000);
  EXPECT_THAT(stereo.samples, testing::ElementsAre(1, -1, -32768, 32767));
  // Samples of 8 bits are unsigned with their middle at 0x80, and are widened to the 16-bit range:
  // 0 becomes -32768 and 0x80 becomes 0.
  EXPECT_THAT(DecodeWav(WavFile(1, 8000, 8, "\x00\x80"s)).samples, testing::ElementsAre(-32768, 0));

  for (size_t size = 0; size < file.size(); ++size) {
    EXPECT_THROW(DecodeWav(file.substr(0, size)), Error) << size;
  }
  EXPECT_THROW(DecodeWav(WavFile(0, 8000, 16, "ab")), Error);
  EXPECT_THROW(DecodeWav(WavFile(1, 8000, 24, "abc")), Error);
}

}  // namespace
}  // namespace corvane
