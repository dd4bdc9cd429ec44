// campaign_compiler CAMPAIGN_FOLDER TABLES_FOLDER OUTPUT_FOLDER
//
// Expands the campaign's description into CSV tables for the table compiler.

#include <iostream>

#include "tools/campaign/campaign_tables.h"
#include "tools/table_compiler/csv_tables.h"

// The try block spans the whole function, so a fault in the description, thrown as an exception,
// ends in a message and a failing exit code.
int main(int argc, char** argv) try {
  if (argc != 4) {
    throw std::runtime_error(
        "usage: campaign_compiler CAMPAIGN_FOLDER TABLES_FOLDER OUTPUT_FOLDER");
  }
  table_compiler::CsvTables given;
  given.AddFolder(argv[2]);
  // Table faults are collected, so they are printed together before giving up, and nothing is
  // written.
  for (const std::string& fault : given.faults) std::cerr << fault << '\n';
  if (!given.faults.empty()) return EXIT_FAILURE;

  const campaign::Description description(argv[1]);
  campaign::CampaignTables(description, given.tables).Write(argv[3]);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
