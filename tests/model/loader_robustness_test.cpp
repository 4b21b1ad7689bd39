/*
 * Checks that loading a label from bytes either works or fails with EMvError without partly
 * replacing the open label. Every truncated prefix of a valid stream must throw and leave the one
 * existing element untouched. Randomly mutated streams and pure noise may load, but any failure
 * must carry only the generic read message. RegisterTestKinds has to run before any load so the
 * loader can re-create the saved element kinds.
 */
#include <gtest/gtest.h>

#include <random>

#include "model/custom_lab.h"
#include "model/mv_error.h"
#include "model/test_elements.h"

namespace {
// Builds a valid stream with a named counter and three elements of different kinds, so truncations
// and mutations hit counter, geometry, string and plain element records.
QByteArray SampleLabel() {
  TMVCustomLab lab;
  lab.AddCounter()->SetName(QStringLiteral("C"));
  lab.Create<TTestBox>()->SetP2Raw({100, 100});
  lab.Create<TTestAsk>()->Question = QStringLiteral("question");
  lab.Create<TTestLine>();
  return lab.SaveToStream();
}

}  // namespace

TEST(LoaderRobustness, TruncatedFilesFailAndKeepTheOpenLabel) {
  RegisterTestKinds();
  const QByteArray good = SampleLabel();
  TMVCustomLab lab;
  lab.Create<TTestBox>()->SetID(QStringLiteral("Mine"));
  // Every prefix from the empty stream up to one byte short is tried on the same lab, so a failed
  // load must not leave state that upsets the next attempt.
  for (qsizetype n = 0; n < good.size(); ++n) {
    EXPECT_THROW(lab.LoadLabStream(good.left(n), false), EMvError) << "length " << n;
    ASSERT_EQ(lab.ElementCount(), 1) << "length " << n;
    EXPECT_EQ(lab.ElementAt(0)->ID(), QStringLiteral("Mine"));
  }
  // The full stream still loads into the same lab afterwards and replaces Mine; the count of 3
  // shows the counter is not counted as an element.
  lab.LoadLabStream(good, false);
  EXPECT_EQ(lab.ElementCount(), 3);
}

TEST(LoaderRobustness, HugeCountsUnknownKindsAndGarbage) {
  RegisterTestKinds();
  const QByteArray good = SampleLabel();
  TMVCustomLab lab;
  QByteArray hugeString = good;
  hugeString.replace(4, 4, QByteArray("\xFF\xFF\xFF\x7F", 4));  // background name of 2^31 characters
  // A string length far beyond the data must be rejected with EMvError.
  EXPECT_THROW(lab.LoadLabStream(hugeString, false), EMvError);

  // A fixed seed gives the same mutations on every run, so a failing round can be reproduced.
  std::mt19937 random(20261212);
  for (int round = 0; round < 3000; ++round) {
    QByteArray mutated = good;
    // Each round overwrites 1 to 8 random positions of a fresh copy; a byte can be rewritten with
    // its own value, so some rounds load without error, which the test accepts.
    const int flips = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < flips; ++i)
      mutated[static_cast<qsizetype>(random() % mutated.size())] = static_cast<char>(random() & 0xFF);
    try {
      lab.LoadLabStream(mutated, false);
    } catch (const EMvError& e) {
      // Another exception type would escape the catch and fail the test; ASSERT stops at the first
      // round with the wrong message.
      ASSERT_EQ(e.Message(), QStringLiteral("ERROR READING FILE"));
    }
  }
  for (int round = 0; round < 500; ++round) {
    // Noise buffers are 0 to 399 random bytes long, so the empty stream is tried as well.
    QByteArray noise(static_cast<qsizetype>(random() % 400), '\0');
    for (char& c : noise) c = static_cast<char>(random() & 0xFF);
    try {
      lab.LoadLabStream(noise, false);
    } catch (const EMvError& e) {
      ASSERT_EQ(e.Message(), QStringLiteral("ERROR READING FILE"));
    }
  }
}
