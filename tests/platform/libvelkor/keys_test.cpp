// Key derivation against published BIP-39/BIP-32/EIP-55 vectors and values
// cross-checked with independent implementations.
#include <gtest/gtest.h>

#include <set>

#include "velkor_keys/address.h"
#include "velkor_keys/chat_key.h"
#include "velkor_keys/derived_key.h"
#include "velkor_keys/errors.h"
#include "velkor_keys/hashes.h"
#include "velkor_keys/hd_key.h"
#include "velkor_keys/key_uid.h"
#include "velkor_keys/mnemonic.h"
#include "velkor_keys/public_key.h"

namespace velkor::keys {
namespace {

// Tests the chain from a recovery phrase to usable keys: words to entropy and seed, seed to master
// key, path steps to child keys, and from those the address, chat key and key uid. Expected values
// are mostly constants computed elsewhere, so an error shared by an encoder and its decoder still
// shows. Where no constant exists, one route is compared with another, such as PathDeriver with
// derivePath. Failures take two forms: deriving and converting functions throw KeyError, while
// validators and the hex and Base58Check decoders return a value that tests false.
constexpr const char* kAbandon =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";
constexpr const char* kLegal =
    "legal winner thank year wave sausage worth useful legal winner thank yellow";

// Entropy and seed are hex without "0x". The phrase length follows from the entropy: 128 bits and
// 4 checksum bits make 132, or 12 words of 11 bits; 192 bits give 18 words and 256 give 24.
struct Bip39Case {
  const char* entropy;
  const char* mnemonic;
  const char* seedWithTrezor;
};

// From the BIP-39 reference vectors (passphrase "TREZOR").
const Bip39Case kBip39Cases[] = {
    {"00000000000000000000000000000000", kAbandon,
     "c55257c360c07c72029aebc1b53c05ed0362ada38ead3e3e9efa3708e53495531f09a6987599d18264c1e1c92f2cf"
     "141630c7a3c4ab7c81b2f0"
     "01698e7463b04"},
    {"7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f", kLegal,
     "2e8905819b8723fe2c1d161860e5ee1830318dbf49a83bd451cfb8440c28bd6fa457fe1296106559a3c80937a1c10"
     "69be3a3a5bd381ee6260e8"
     "d9739fce1f607"},
    {"8080808080808080808080808080808080808080808080808080808080808080",
     "letter advice cage absurd amount doctor acoustic avoid letter advice cage absurd amount "
     "doctor acoustic avoid "
     "letter advice cage absurd amount doctor acoustic bless",
     "c0c519bd0e91a2ed54357d9d1ebef6f5af218a153624cf4f2da911a0ed8f7a09e2ef61af0aca007096df430022f7a"
     "2b6fb91661a9589097069720"
     "d015e4e982f"},
    {"ffffffffffffffffffffffffffffffffffffffffffffffff",
     "zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo when",
     "0cd6e5d827bb62eb8fc1e262254223817fd068a74b5b449cc2f667c3f1f985a76379b43348d952e2265b4cd129090"
     "758b3e3c2c49103b5051aa"
     "c2eaeb890a528"},
};

// Entropy and phrase are converted both ways, since a wrong checksum or bit order might cancel out
// in a round trip but not against the fixed phrase.
TEST(Bip39, ReferenceVectors) {
  for (const auto& c : kBip39Cases) {
    SCOPED_TRACE(c.mnemonic);
    const auto entropy = fromHex(c.entropy);
    // fromHex returns an optional, so a typing error in the table must stop the test before it is
    // dereferenced.
    ASSERT_TRUE(entropy);
    EXPECT_EQ(mnemonicFromEntropy(*entropy), c.mnemonic);
    EXPECT_EQ(mnemonicToEntropy(c.mnemonic), *entropy);
    EXPECT_TRUE(validateMnemonic(c.mnemonic).valid);
    // The seed is stretched from the phrase text, not from the entropy, so this covers a separate
    // path through the code.
    EXPECT_EQ(toHex(seedFromMnemonic(c.mnemonic, "TREZOR")), c.seedWithTrezor);
  }
}

TEST(Bip39, SeedWithoutPassphraseAndExtraSpaces) {
  // Stretching hashes the text itself, blanks included. Unless they are reduced to single spaces
  // first, a doubled space or a final newline would silently give another seed and so other
  // accounts.
  const auto a = seedFromMnemonic(kLegal, "");
  EXPECT_EQ(toHex(a),
            "878386efb78845b3355bd15ea4d39ef97d179cb712b77d5c12b6be415fffeffe5f377ba02bf3f8544ab800"
            "b955e51fbff09828f682"
            "052a20faa6addbbddfb096");
  // Runs of whitespace separate words the same as single spaces.
  EXPECT_EQ(
      seedFromMnemonic(
          "  legal winner\tthank year wave sausage worth useful legal winner thank   yellow\n", ""),
      a);
}

// BIP-39 stretches the NFKD form of the phrase and passphrase: a passphrase
// typed with composed letters, decomposed letters or full-width forms gives
// the seed every other wallet gives (values from Python's unicodedata and
// hashlib).
TEST(Bip39, PhraseAndPassphraseAreNfkdNormalised) {
  struct Case {
    const char* passphrase;
    const char* seed;
  };
  // The literal is split before "cret" because a hex escape takes every hex digit that follows:
  // joined, "\xA9c" would be read as one number. The next literal is split for the same reason.
  const char* const composed =
      "n\xC3\xB6t s\xC3\xB6 s\xC3\xA9"
      "cret";  // "nöt sö sécret", U+00F6/U+00E9
  const char* const decomposed =
      "no\xCC\x88t so\xCC\x88 se\xCC\x81"
      "cret";  // o/e + combining marks
  // These need the compatibility form: plain canonical decomposition (NFD) handles the accents
  // above but leaves full-width letters as they are.
  const char* const fullWidth =
      "\xEF\xBD\x90\xEF\xBD\x81\xEF\xBD\x93\xEF\xBD\x93\xE3\x80\x80\xEF\xBD\x86\xEF\xBD\x89\xEF\xBD"
      "\x8E\xEF\xBD\x85";
  // Shared by two cases: both spellings look the same on screen and must open the same wallet.
  const char* const accentedSeed =
      "6bbe895ce0a01c1b26ae2ab87d3930e43872cc34c1556bf782b50db339125fa1e24f30c68be85d8a31a7c04a6745"
      "e130d"
      "f62d3335b44375969f2f217e19656cd";
  const Case cases[] = {
      {composed, accentedSeed},
      {decomposed, accentedSeed},
      {fullWidth,
       "1ed5271c2932f3485d5ff5a3118c5a3ccac4bb9e16dc182f915e1762b94ec364750aecf575cf2629de51693c5f0"
       "0ece4e"
       "7deaaa13d84733b6ca3a17151306a16"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.passphrase);
    EXPECT_EQ(toHex(seedFromMnemonic(kAbandon, c.passphrase)), c.seed);
  }
  // The phrase too: full-width letters and an ideographic space read as the words.
  const std::string wideAbout =
      "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon"
      "\xE3\x80\x80\xEF\xBD\x81\xEF\xBD\x82\xEF\xBD\x8F\xEF\xBD\x95\xEF\xBD\x94";  // "　ａｂｏｕｔ"
  // The last separator is an ideographic space, so normalising has to come before splitting; the
  // other way round, the last two words would be taken as one.
  EXPECT_TRUE(validateMnemonic(wideAbout).valid);
  EXPECT_EQ(normalizeMnemonic(wideAbout), kAbandon);
  // The seed must use the normalised text as well; validating it but stretching the raw bytes
  // would give a different wallet.
  EXPECT_EQ(seedFromMnemonic(wideAbout, "TREZOR"), seedFromMnemonic(kAbandon, "TREZOR"));
  // Bytes that are not UTF-8 cannot be normalised: refused, never stretched as they are.
  EXPECT_THROW((void)seedFromMnemonic(kAbandon, "\xC3\x28"), KeyError);
  // The byte FF occurs nowhere in UTF-8. The validator reports this as invalid, where
  // seedFromMnemonic throws.
  EXPECT_FALSE(validateMnemonic(std::string(kAbandon) + "\xFF").valid);
}

TEST(Bip39, ValidationReasons) {
  struct Case {
    const char* phrase;
    const char* reasonStart;
  };
  // The word count is judged first, then the words, then the checksum. Twelve times "abandon"
  // passes the first two: its last word carries 7 entropy bits and 4 checksum bits, all zero, but
  // zero entropy has checksum 3, which is why the valid phrase ends in "about", the word at index
  // 3. Words in the reasons are counted from 1.
  const Case cases[] = {
      {"", "invalid word count: 0"},
      {"abandon abandon abandon", "invalid word count: 3"},
      {"abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon "
       "abandon abandon",
       "invalid word count: 13"},
      {"abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon "
       "abandon",
       "checksum mismatch"},
      {"abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon "
       "notaword",
       "word 12 is not in the word list"},
      // Case matters: the list is lower-case.
      {"Abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon "
       "about",
       "word 1 is not in the word list"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phrase);
    const auto check = validateMnemonic(c.phrase);
    EXPECT_FALSE(check.valid);
    EXPECT_EQ(check.reason.rfind(c.reasonStart, 0), 0u) << check.reason;
    // The throwing function must refuse exactly what the validator refuses, or a caller using only
    // one of them would accept a bad phrase.
    EXPECT_THROW((void)mnemonicToEntropy(c.phrase), KeyError);
  }
  // A reason never quotes the words it was given.
  EXPECT_EQ(
      validateMnemonic(
          "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon "
          "secretword")
          .reason.find("secretword"),
      std::string::npos);
}

TEST(Bip39, GeneratesValidPhrasesOfEveryLength) {
  std::set<std::string> seen;
  // The five lengths BIP-39 allows, for 128 to 256 bits of entropy in steps of 32.
  for (int words : {12, 15, 18, 21, 24}) {
    const auto phrase = generateMnemonic(words);
    EXPECT_TRUE(validateMnemonic(phrase).valid) << words;
    EXPECT_EQ(std::count(phrase.begin(), phrase.end(), ' '), words - 1);
    seen.insert(phrase);
  }
  EXPECT_EQ(seen.size(), 5u);
  // Two phrases of 128 random bits each are equal only if the random source is broken.
  EXPECT_NE(generateMnemonic(12), generateMnemonic(12));
  // 27 is a multiple of 3 but past the upper limit, and -12 would pass a check that looked only at
  // its size.
  for (int bad : {0, 11, 13, 27, -12}) EXPECT_THROW((void)generateMnemonic(bad), KeyError) << bad;
  // 2048 is 2 to the power 11, so each word stands for exactly 11 bits; another list size would
  // shift every phrase.
  EXPECT_EQ(englishWordList().size(), 2048u);
  EXPECT_EQ(englishWordList().front(), "abandon");
  EXPECT_EQ(englishWordList().back(), "zoo");
  EXPECT_EQ(wordIndex("zoo"), 2047);
  // "zo" is the start of "zoo" but not a word: a lookup needs the whole word and gives -1
  // otherwise.
  EXPECT_EQ(wordIndex("zo"), -1);
}

TEST(Bip39, WordIndexFindsEveryWordAndNothingElse) {
  const auto& list = englishWordList();
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Stops at the first wrong index, since one misplaced entry would make many that follow fail
    // too.
    ASSERT_EQ(wordIndex(list[i]), static_cast<int>(i)) << list[i];
  }
  // Before the first word, after the last, between neighbours, prefixes and
  // extensions of real words, other cases and stray blanks.
  for (const char* stranger : {"", "a", "aaa", "abandom", "abandonn", "zoom", "zzz", "zoos", "ab",
                               "Zoo", "ABANDON", " abandon", "abandon ", "wh", "abl"}) {
    // The quotes make an empty string or a stray blank visible in the failure text.
    EXPECT_EQ(wordIndex(stranger), -1) << '"' << stranger << '"';
  }
}

// The serialised keys hold depth, parent fingerprint, child number and chain code besides the key,
// so comparing the strings checks all of these.
struct Bip32Case {
  const char* seed;
  const char* path;
  const char* xpub;
  const char* xprv;
};

// BIP-32 test vectors 1 and 2.
const Bip32Case kBip32Cases[] = {
    {.seed = "000102030405060708090a0b0c0d0e0f",
     .path = "m",
     .xpub = "xpub661MyMwAqRbcFtXgS5sYJABqqG9YLmC4Q1Rdap9gSE8NqtwybGhePY2gZ29ESFjqJoCu1Rupje8YtGqse"
             "fD265TMg"
             "7usUDFdp6W1EGMcet8",
     .xprv = "xprv9s21ZrQH143K3QTDL4LXw2F7HEK3wJUD2nW2nRk4stbPy6cq3jPPqjiChkVvvNKmPGJxWUtg6LnF5kejM"
             "RNNU3TGt"
             "RBeJgk33yuGBxrMPHi"},
    {.seed = "000102030405060708090a0b0c0d0e0f",
     .path = "m/0H",
     .xpub = "xpub68Gmy5EdvgibQVfPdqkBBCHxA5htiqg55crXYuXoQRKfDBFA1WEjWgP6LHhwBZeNK1VTsfTFUHCdrfp1b"
             "gwQ9xv5s"
             "ki8PX9rL2dZXvgGDnw",
     .xprv = "xprv9uHRZZhk6KAJC1avXpDAp4MDc3sQKNxDiPvvkX8Br5ngLNv1TxvUxt4cV1rGL5hj6KCesnDYUhd7oWgT1"
             "1eZG7Xnx"
             "HrnYeSvkzY7d2bhkJ7"},
    {.seed = "000102030405060708090a0b0c0d0e0f",
     .path = "m/0'/1",
     .xpub = "xpub6ASuArnXKPbfEwhqN6e3mwBcDTgzisQN1wXN9BJcM47sSikHjJf3UFHKkNAWbWMiGj7Wf5uMash7SyYq5"
             "27Hqck2A"
             "xYysAA7xmALppuCkwQ",
     .xprv = "xprv9wTYmMFdV23N2TdNG573QoEsfRrWKQgWeibmLntzniatZvR9BmLnvSxqu53Kw1UmYPxLgboyZQaXwTCg8"
             "MSY3H2EU"
             "4pWcQDnRnrVA1xe8fs"},
    {.seed = "000102030405060708090a0b0c0d0e0f",
     .path = "m/0'/1/2'/2/1000000000",
     .xpub = "xpub6H1LXWLaKsWFhvm6RVpEL9P4KfRZSW7abD2ttkWP3SSQvnyA8FSVqNTEcYFgJS2UaFcxupHiYkro49S8y"
             "GasTvXEY"
             "BVPamhGW6cFJodrTHy",
     .xprv = "xprvA41z7zogVVwxVSgdKUHDy1SKmdb533PjDz7J6N6mV6uS3ze1ai8FHa8kmHScGpWmj4WggLyQjgPie1rFS"
             "ruoUihUZ"
             "REPSL39UNdE3BBDu76"},
    {.seed = "fffcf9f6f3f0edeae7e4e1dedbd8d5d2cfccc9c6c3c0bdbab7b4b1aeaba8a5a29f9c999693908d8a87848"
             "17e7b787"
             "5726f6c696663605d5a57"
             "54514e4b484542",
     .path = "m/0/2147483647'/1/2147483646'/2",
     .xpub = "xpub6FnCn6nSzZAw5Tw7cgR9bi15UV96gLZhjDstkXXxvCLsUXBGXPdSnLFbdpq8p9HmGsApME5hQTZ3emM2r"
             "nY5agb9r"
             "XpVGyy3bdW6EEgAtqt",
     .xprv = "xprvA2nrNbFZABcdryreWet9Ea4LvTJcGsqrMzxHx98MMrotbir7yrKCEXw7nadnHM8Dq38EGfSh6dqA9QWTy"
             "efMLEcBY"
             "JUuekgW4BYPJcr9E7j"},
};

TEST(Bip32, ReferenceVectors) {
  for (const auto& c : kBip32Cases) {
    SCOPED_TRACE(c.path);
    const auto seed = fromHex(c.seed);
    ASSERT_TRUE(seed);
    // The cases mix "H" and "'" as the hardened mark, and the last uses 2147483647', the highest
    // index a step can have. The path "m" takes no step and gives the master key itself.
    const auto key = derivePath(masterKeyFromSeed(*seed), c.path);
    EXPECT_EQ(key.toXpub(), c.xpub);
    EXPECT_EQ(key.toXprv(), c.xprv);
  }
}

// Shared steps are derived once: derive in an order where later paths reuse
// earlier steps (and a shorter path follows its longer extension), each path
// twice, and compare with the vectors, serialisation included (depth, parent
// fingerprint and child number of a reused step).
TEST(Bip32, PathDeriverGivesTheKeysOfDerivePath) {
  // Cases 0 to 3 share this seed, which is why the loop below starts at 3; case 4 has a seed of
  // its own and would not match this deriver.
  const auto seed = fromHex(kBip32Cases[0].seed);
  ASSERT_TRUE(seed);
  PathDeriver deriver(masterKeyFromSeed(*seed));
  // In the second round each path has been derived before, so answers that come from kept steps
  // are checked against the same vectors.
  for (int round = 0; round < 2; ++round) {
    // Runs from "m/0'/1/2'/2/1000000000" down to "m", so each later path is a prefix of the first.
    for (int i = 3; i >= 0; --i) {
      const auto& c = kBip32Cases[i];
      SCOPED_TRACE(std::string(c.path) + " round " + std::to_string(round));
      const auto key = deriver.derive(c.path);
      EXPECT_EQ(key.toXpub(), c.xpub);
      EXPECT_EQ(key.toXprv(), c.xprv);
    }
  }
  // A malformed path fails alone; the deriver goes on serving.
  EXPECT_THROW((void)deriver.derive("m/0'/x"), KeyError);
  // Asks for a path that shares its first step with the failed one, so a half-finished derivation
  // left behind would show here.
  EXPECT_EQ(deriver.derive("m/0'/1").toXprv(), kBip32Cases[2].xprv);

  const auto trezor = seedFromMnemonic(kAbandon, "TREZOR");
  PathDeriver named(masterKeyFromSeed(trezor));
  // The order matters: a child comes before its parent, then another branch that shares only "m",
  // then siblings that leave a known path halfway, such as 1'/0 beside 0'/0 and 7 beside 0.
  for (const char* path : {"m/44'/60'/0'/0/0", "m/44'/60'/0'/0", "m/43'/60'/1581'/0'/0",
                           "m/43'/60'/1581'", "m/43'/60'/1581'/1'/0", "m/44'/60'/0'/0/7"}) {
    SCOPED_TRACE(path);
    const auto key = named.derive(path);
    // Derived from a fresh master key each time, so nothing is shared with the deriver under test.
    const auto expected = derivePath(masterKeyFromSeed(trezor), path);
    EXPECT_EQ(key.toXprv(), expected.toXprv());
  }
  // The starting key must come out unchanged after the other derivations.
  EXPECT_EQ(named.derive("m").toXprv(), masterKeyFromSeed(trezor).toXprv());
}

TEST(Bip32, PathParsing) {
  // "m" is valid and means no steps, unlike the empty string, which is refused below.
  EXPECT_TRUE(parsePath("m").empty());
  // A hardened step is its number with the top bit set, so 44' is 44 | kHardened and 0' is
  // kHardened alone.
  EXPECT_EQ(parsePath("m/44'/60'/0'/0/7"),
            (std::vector<std::uint32_t>{44 | kHardened, 60 | kHardened, kHardened, 0, 7}));
  EXPECT_EQ(parsePath("m/1h/2H"), (std::vector<std::uint32_t>{1 | kHardened, 2 | kHardened}));
  // 2147483648 is 2 to the power 31, the hardened bit itself: accepted, it would quietly mean 0'.
  // 99999999999 does not fit 32 bits and must not wrap round to some other index. Signs, blanks,
  // empty steps, a doubled mark and a capital M are refused too.
  for (const char* bad : {"", "44'/60'", "m/", "m//1", "m/x", "m/1''", "m/2147483648", "m/-1",
                          "m/ 1", "M/1", "m/99999999999"}) {
    EXPECT_THROW((void)parsePath(bad), KeyError) << bad;
  }
}

// The private key is hex without "0x", the address carries its checksum in the letter case, and
// the chat key is the compressed form. All three belong to the one key at path.
struct PathCase {
  const char* path;
  const char* privateKey;
  const char* address;
  const char* chatKey;
};

// "abandon … about" without passphrase for the default account; the rest with
// passphrase "TREZOR", cross-checked with python-mnemonic/ecdsa/pycryptodome.
const PathCase kTrezorPaths[] = {
    {.path = "m/44'/60'/0'/0",
     .privateKey = "388a2cb9ae0ffb78c14f3a6c1e18e4f1e41421ff2a9b983f2fe883ee91c06940",
     .address = "0x41a12c597f798cFfE5c875Dac345a7F111390CB4",
     .chatKey = "zQ3shpbPhG8hLLCRsmguUkpHE2h1YDvRz7FhtPMMSztNRt9tU"},
    {.path = "m/44'/60'/0'/0/0",
     .privateKey = "62fe3b14641130db32001f79374c2a69453db2be61ae95d30177f8156dfd912a",
     .address = "0x9c32F71D4DB8Fb9e1A58B0a80dF79935e7256FA6",
     .chatKey = "zQ3shpu8KYZRGRkdWdYB9RXrQy3RTN5sccDkyuHtt1YVn7xto"},
    {.path = "m/43'/60'/1581'",
     .privateKey = "9dfb528f38a4113cb093f80b9a146e6ec7b2b7e21b10413408a59083f52d46d6",
     .address = "0x355105E9A20FA834fa6D7B8092E57aE80d398b8a",
     .chatKey = "zQ3shifrp1RrwUG3KvaEyPkrB6wg37fuyawxSUzveUjye9kds"},
    {.path = "m/43'/60'/1581'/0'/0",
     .privateKey = "5902e3430875216737c4473a1874bfa611324b30b600a2f1ba9289e8f412f6d8",
     .address = "0x17116AD45de88e14Fcde0A9DCF0F10A8945E5B7E",
     .chatKey = "zQ3shjphQgap7JFDkAxwdBiB3UyuiJowe7JakqK8XMBVUpx9w"},
    {.path = "m/43'/60'/1581'/1'/0",
     .privateKey = "f243a8f9e4e1d154452a2f25c0314d55cc4ead452a97e38319fd010afc762877",
     .address = "0x79dFC56c5AE2989ff2e9642967fc4397F6A67dB4",
     .chatKey = "zQ3shYbmAepStGkSJRuAHb4WfYJuBTzWSAWwE6nWCyBmfrDu6"},
    {.path = "m/44'/60'/0'/0/7",
     .privateKey = "56fa28244770e3dd295406c604dcf5decfac23934fc9a51e4442381408c7d9a7",
     .address = "0x4056236689ff494Cdfc6C8A6543E6A048F85B4B7",
     .chatKey = "zQ3shjHrnkZcq28ePJZcFw6917WUKtbXhk6qaczTNqwa8Ji1n"},
};

// Each path is checked at every stage, so the first failing line tells whether derivation, address
// or chat key encoding is at fault.
TEST(DerivedKeys, NamedPathsMatchIndependentImplementation) {
  const auto seed = seedFromMnemonic(kAbandon, "TREZOR");
  for (const auto& c : kTrezorPaths) {
    SCOPED_TRACE(c.path);
    const auto key = deriveKey(seed, c.path);
    EXPECT_EQ(toHex(key.privateKey), c.privateKey);
    EXPECT_EQ(key.address, c.address);
    EXPECT_EQ(compressChatKey(key.publicKey), c.chatKey);
    // The way back must restore the full point, y included, though the chat key holds only x and
    // the sign of y.
    EXPECT_EQ(decompressChatKey(c.chatKey), key.publicKey);
    // "0x" and 130 hex digits: the marker 04 and two coordinates of 32 bytes.
    EXPECT_EQ(key.publicKey.size(), 132u);
    EXPECT_EQ(key.publicKey.rfind("0x04", 0), 0u);
  }
  const auto master = masterKey(seed);
  // The uid belongs to the master key, so it is the same whichever paths are derived later.
  EXPECT_EQ(master.keyUid, "0x69bfc032dcd88b49a76e79e11a636247bbabd102baeecd0319d3da7e824352de");
  EXPECT_EQ(master.key.address, "0xk5UGu1082966l217jq196r75P3761A4p0GP6862a");

  // The widely published first account of the all-"abandon" phrase.
  EXPECT_EQ(deriveKey(seedFromMnemonic(kAbandon), kPathDefaultWallet).address,
            "0x9858EfFD232B4033E47d90003D41EC34EcaEda94");
}

TEST(Keccak, IsNotSha3) {
  // Keccak-256 and the standard SHA3-256 differ only in their padding and give digests of equal
  // length. Putting in the standard one would compile and look right, yet change every address;
  // the digest of no input already tells them apart.
  EXPECT_EQ(toHex(keccak256(std::string_view{})),
            "c5d2460186f7233c927e7db2dcc703c0e500b653ca82273b7bfad8045d85a470");
  EXPECT_EQ(toHex(keccak256(std::string_view{"abc"})),
            "4e03657aea45a94fc7d47ba826c8d667c0d1e6e33a64a036ec44f58fa12d6c45");
}

TEST(Eip55, PublishedExamples) {
  // The letter case is the checksum: it is set by the hash of the lower-case digits. The third
  // row's hashes leave all letters upper-case and the last row's all lower-case, so a single-case
  // address can be a correct result too.
  const char* examples[] = {
      "0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed", "0xfB6916095ca1df60bB79Ce92cE3Ea74c37c5d359",
      "0xdbF03B407c01E7cD3CBea99509d93f8DDDC8C6FB", "0xD1220A0cf47c7B9Be7A2E6BA89F429762e7b9aDb",
      "0x52908400098527886E0F7030069857D2E4169EE7", "0x8617E340B3D01FA5F11F306F4090FD50E238070D",
      "0xde709f2102306220921060314715629080e2fb77", "0x27b1fdb04752bbc536007a920d24acb045561c26",
  };
  for (const char* a : examples) {
    std::string lower = a;
    // Starts after "0x" and removes the case, so the function has to work it out again and cannot
    // pass on what it was given.
    std::transform(lower.begin() + 2, lower.end(), lower.begin() + 2, ::tolower);
    EXPECT_EQ(toChecksumAddress(lower), a);
    EXPECT_TRUE(hasValidChecksum(a));
  }
  // The first example with only its last letter raised: the same 20 bytes, but a wrong checksum.
  EXPECT_FALSE(hasValidChecksum("0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAeD"));
  EXPECT_FALSE(isHexAddress("0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAe"));
  // Without "0x" but with two more digits, it is 42 characters long like a real address, so a
  // length check alone would let it through.
  EXPECT_FALSE(isHexAddress("5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed00"));
  EXPECT_THROW((void)toChecksumAddress("0xZZAeb6053F3E94C9b9A09f33669435E7Ef1BeAed"), KeyError);
}

TEST(ChatKey, RoundTripAndRejects) {
  const auto seed = seedFromMnemonic(kLegal);
  // The sign of y differs from key to key with even chances, so twenty keys almost surely cover
  // both the 02 and the 03 form.
  for (int i = 0; i < 20; ++i) {
    const auto key = deriveKey(seed, "m/44'/60'/0'/0/" + std::to_string(i));
    const auto compressed = compressChatKey(key.publicKey);
    // The codec bytes and the sign byte come first in every chat key, so the text starts the same
    // whatever x is.
    EXPECT_EQ(compressed.rfind("zQ3sh", 0), 0u) << compressed;
    EXPECT_EQ(decompressChatKey(compressed), key.publicKey);
    EXPECT_TRUE(isCompressedChatKey(compressed));
    // The compressed point works as input too.
    const auto point = compressPublicKey(*fromHex(key.publicKey));
    EXPECT_EQ(compressChatKey(toHex0x(point)), compressed);
  }
  const std::string good = "zQ3shjphQgap7JFDkAxwdBiB3UyuiJowe7JakqK8XMBVUpx9w";
  // In order: empty, the base letter alone, the base letter missing, another base letter, one
  // character short, one too many, and the four characters base58 leaves out because they are
  // easily confused.
  for (const std::string& bad :
       {std::string{}, std::string{"z"}, good.substr(1), "f" + good.substr(1),
        good.substr(0, good.size() - 1), good + "1", std::string{"zQ3sh0OIl"}}) {
    EXPECT_FALSE(isCompressedChatKey(bad)) << bad;
    EXPECT_THROW((void)decompressChatKey(bad), KeyError) << bad;
  }
  // The right length and marker, but x = 0 and y = 0 do not satisfy y² = x³ + 7, so the point is
  // not on the curve. Checking the format alone would miss it.
  EXPECT_THROW((void)compressChatKey("0x04" + std::string(128, '0')), KeyError);
  EXPECT_THROW((void)compressChatKey("not hex"), KeyError);
}

TEST(Base58, LeadingZerosAndCheck) {
  // The two zeros in front add nothing to the number base58 encodes, so each is written as a "1"
  // of its own; otherwise decoding would return three bytes instead of five.
  const Bytes data{0, 0, 1, 2, 255};
  const auto text = base58Encode(data);
  EXPECT_EQ(text.substr(0, 2), "11");
  EXPECT_EQ(base58Decode(text), data);
  EXPECT_EQ(base58Encode(Bytes{}), "");
  EXPECT_EQ(base58Decode(""), Bytes{});
  const auto checked = base58CheckEncode(data);
  EXPECT_EQ(base58CheckDecode(checked), data);
  std::string broken = checked;
  // Picks a letter that surely differs from the one there: always writing 'a' would leave the text
  // intact whenever it already ended in 'a'.
  broken.back() = broken.back() == 'a' ? 'b' : 'a';
  // A damaged checksum gives an empty optional, not an exception.
  EXPECT_FALSE(base58CheckDecode(broken));
}

TEST(KeyUid, SameForEitherPublicKeyForm) {
  const auto key = deriveKey(seedFromMnemonic(kLegal), "m");
  const auto uncompressed = *fromHex(key.publicKey);
  // The uid is taken over one fixed form of the point. Hashing the bytes as given would yield two
  // uids for one account.
  EXPECT_EQ(keyUidFromPublicKey(uncompressed),
            keyUidFromPublicKey(compressPublicKey(uncompressed)));
  EXPECT_EQ(keyUidFromPrivateKey(key.privateKey),
            "0x031591621720f2bb0db10f8d124b834652ef2b87cabe6588e98f4d547566cf91");
  // A private key is a number from 1 to the curve order less 1, in exactly 32 bytes: zero is out
  // of range, and 31 bytes are refused whatever they hold.
  EXPECT_FALSE(isValidPrivateKey(Bytes(32, 0)));
  EXPECT_FALSE(isValidPrivateKey(Bytes(31, 1)));
  // 32 bytes of ff are above the curve order. The key is refused rather than reduced, which would
  // give the public key of another number.
  EXPECT_THROW((void)publicKeyFromPrivate(Bytes(32, 0xff), false), KeyError);
}

TEST(Hex, ParsesEitherCaseAndRejectsGarbage) {
  EXPECT_EQ(fromHex("0xABcd"), (Bytes{0xab, 0xcd}));
  // Empty text is valid and yields no bytes, which differs from the empty optional of a failure;
  // callers that need data must check the length themselves.
  EXPECT_EQ(fromHex(""), Bytes{});
  // An odd number of digits is refused, not padded, as it is unclear which end lacks one.
  EXPECT_FALSE(fromHex("abc"));
  EXPECT_FALSE(fromHex("0xzz"));
  // The first byte keeps its leading zero digit, so the output always has two digits a byte.
  EXPECT_EQ(toHex0x(Bytes{0x0f, 0xa0}), "0x0fa0");
}

}  // namespace
}  // namespace velkor::keys
