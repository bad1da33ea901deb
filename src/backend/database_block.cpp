#include "backend/database_block.h"

#include <atomic>

namespace velkor::backend {
namespace {

std::atomic<bool> blockedForMigration{false};

}  // namespace

bool databaseBlockedForMigration() noexcept { return blockedForMigration.load(); }

void setDatabaseBlockedForMigration(bool blocked) noexcept { blockedForMigration.store(blocked); }

}  // namespace velkor::backend
