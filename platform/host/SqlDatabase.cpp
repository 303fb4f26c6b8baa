#include "host/SqlDatabase.h"

#include "core/Utf8.h"

#include <sqlite3.h>

kSqlDB::~kSqlDB() { close(); }

bool kSqlDB::open(const std::wstring& path) {
  close();
  lastError_.clear();
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(kvq::WideToUtf8(path).c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  // SQLite reads the file only when asked: its schema read now tells a file that is no database.
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, "SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    lastError_ = kvq::Utf8ToWide(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    sqlite3_close(db);
    return false;
  }
  db_ = db;
  return true;
}

void kSqlDB::close() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

kSqlQuery::~kSqlQuery() { finish(); }

void kSqlQuery::finish() {
  if (statement_) sqlite3_finalize(statement_);
  statement_ = nullptr;
  hasRow_ = false;
}

bool kSqlQuery::step() {
  const int rc = sqlite3_step(statement_);
  hasRow_ = rc == SQLITE_ROW;
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    lastError_ = kvq::Utf8ToWide(sqlite3_errmsg(db_.handle()));
    return false;
  }
  return true;
}

bool kSqlQuery::exec(const char* sql) {
  finish();
  lastError_.clear();
  if (!db_.isOpen()) {
    lastError_ = L"the database is not open";
    return false;
  }
  if (sqlite3_prepare_v2(db_.handle(), sql, -1, &statement_, nullptr) != SQLITE_OK) {
    lastError_ = kvq::Utf8ToWide(sqlite3_errmsg(db_.handle()));
    finish();
    return false;
  }
  return step();
}

bool kSqlQuery::next() { return statement_ && hasRow_ && step() && hasRow_; }

int kSqlQuery::fieldCount() const { return statement_ ? sqlite3_column_count(statement_) : 0; }

std::wstring kSqlQuery::fieldName(int field) const {
  const char* name = statement_ ? sqlite3_column_name(statement_, field) : nullptr;
  return name ? kvq::Utf8ToWide(name) : std::wstring();
}

kSqlQuery::FieldType kSqlQuery::fieldType(int field) const {
  if (!hasRow_) return FieldType::kNull;
  switch (sqlite3_column_type(statement_, field)) {
    case SQLITE_INTEGER: return FieldType::kInteger;
    case SQLITE_FLOAT: return FieldType::kReal;
    case SQLITE_TEXT: return FieldType::kText;
    case SQLITE_BLOB: return FieldType::kBlob;
    default: return FieldType::kNull;
  }
}

std::int64_t kSqlQuery::intValue(int field) const { return hasRow_ ? sqlite3_column_int64(statement_, field) : 0; }

double kSqlQuery::realValue(int field) const { return hasRow_ ? sqlite3_column_double(statement_, field) : 0.0; }

std::wstring kSqlQuery::textValue(int field) const {
  if (!hasRow_) return {};
  const unsigned char* text = sqlite3_column_text(statement_, field);
  return text ? kvq::Utf8ToWide(reinterpret_cast<const char*>(text)) : std::wstring();
}
