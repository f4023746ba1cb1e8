/*
 * Picks the enzymes from the user's list file or from the REBASE data and collects messages for
 * the user. With no list file, an unreadable one, or one NotSupported, the REBASE enzymes are used
 * and the list's own message comes first. NotSupported also sets listFileRejected. Any other
 * result keeps the list's enzymes, including a Corrupt list, which keeps the lines before the bad
 * one along with its message.
 */
#include "engine/enzymes/enzyme_database_init.h"

#include "engine/enzymes/rebase_reader.h"
#include "engine/io/file_io.h"
#include "engine/user_error.h"

namespace quillon {

EnzymeDatabaseLoad enzymesFromRebase(x_REBase_MAIN& rebase) {
  EnzymeDatabaseLoad load;
  try {
    RebaseReading reading = readRebase(rebase.REBase_MAIN());
    load.database = std::move(reading.database);
    // A corrupted REBASE still keeps the enzymes read so far. Only its message is added.
    if (reading.corrupted) load.messages.push_back(std::move(reading.message));
  } catch (const UserError& e) {
    // A UserError, such as REBase_MAIN failing to read, leaves the database empty and keeps only
    // the message.
    load.messages.emplace_back(e.what());
  }
  return load;
}

EnzymeDatabaseLoad InitREbase(const std::filesystem::path& listFile, x_REBase_MAIN& rebase,
                              std::string_view notSupportedText, std::int64_t maxListFileBytes) {
  if (listFile.empty()) return enzymesFromRebase(rebase);
  std::string text;
  try {
    text = readWholeFile(listFile, maxListFileBytes, "an enzyme list file");
  } catch (const UserError& e) {
    // The list may be on a disk that is not there today: keep referring to it.
    EnzymeDatabaseLoad load = enzymesFromRebase(rebase);
    // The read error goes first, ahead of any REBASE message.
    load.messages.insert(load.messages.begin(), e.what());
    return load;
  }
  EnzymeListReading reading = LoadRE_File(text, listFile.filename().string(), notSupportedText);
  if (reading.status == EnzymeListStatus::NotSupported) {
    EnzymeDatabaseLoad load = enzymesFromRebase(rebase);
    load.messages.insert(load.messages.begin(), std::move(reading.message));
    load.listFileRejected = true;
    return load;
  }
  EnzymeDatabaseLoad load;
  load.database = std::move(reading.database);
  load.fromListFile = true;
  if (!reading.message.empty()) load.messages.push_back(std::move(reading.message));
  return load;
}

}  // namespace quillon
