// The stores' tables are made once per connection; a making that a
// transaction rolls back is made again.
#include "sqlite_db.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "support/test_paths.h"

namespace velkor::standin {
namespace {

bool hasTable(Database& db, const char* name) {
  auto st = db.prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
  st.bind(1, name);
  return st.step();
}

TEST(DatabaseOnce, MakesOnceUnlessTheMakingFailedOrWasRolledBack) {
  velkor::test::TempDir dir("sqlite-db-once");
  Database db(dir.path() / "profile.db");
  int made = 0;
  const auto make = [&] {
    ++made;
    db.exec("CREATE TABLE IF NOT EXISTS kept(id TEXT)");
  };

  // Made inside a transaction that rolls back: made again after it.
  {
    Transaction rolledBack(db);
    db.once("kept", make);
  }
  EXPECT_EQ(made, 1);
  EXPECT_FALSE(hasTable(db, "kept"));
  db.once("kept", make);
  db.once("kept", make);
  EXPECT_EQ(made, 2);
  EXPECT_TRUE(hasTable(db, "kept"));

  // A making that throws is tried again.
  int tries = 0;
  EXPECT_THROW(db.once("failing",
                       [&] {
                         ++tries;
                         throw DbError("no");
                       }),
               DbError);
  db.once("failing", [&] { ++tries; });
  db.once("failing", [&] { ++tries; });
  EXPECT_EQ(tries, 2);
}

}  // namespace
}  // namespace velkor::standin
