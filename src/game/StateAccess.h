// The driver's view of the game's records: one line of JSON, and setting a field by path.
//
// State: {"GameData":{…},"Generators":[…],"HoneypumpData":{…},"BeestockData":{…},
// "ProductData":{…},"PrestigeData":{…},"StatisticData":[…]} with the records' own field names
// in declaration order; doubles in round-trip form, "NaN"/"Infinity"/"-Infinity" as strings,
// generator enumerations by name.
//
// Paths (RECORD.FIELD, lists by index):
//   GameData.Money
//   Generators.3.Owned            or by asset name: Generators.BeeWorker.Owned
//   HoneypumpData.SlottListe.0.honeyPumpId      HoneypumpData.HoneyPumps.2.anzahl
//   BeestockData.idInBeestock2    BeestockData.beeStocks.1.anzahl
//   ProductData.ProductIdInSlott  ProductData.honeyProductList.0.preis
//   PrestigeData.prestigeIdInSlott  PrestigeData.prestigeLevelList.1.prestigeFaktor
//   StatisticData.0.earned
// For the two growing lists (SlottListe, StatisticData) the index one past the end appends a
// new record. Values: numbers (doubles also NaN, Infinity, -Infinity), true/false, enumeration
// names or their numbers, texts with or without quotes.
#pragma once

#include <string>
#include <string_view>

#include "game/GameContext.h"

namespace game {

std::string StateJson(const GameContext& context);
// `path` is RECORD.FIELD (for lists RECORD.INDEX.FIELD). False with a message when the
// path names nothing or the value does not fit the field.
bool SetField(GameContext& context, std::string_view path, std::string_view value, std::string& error);
// The JSON text of whatever `path` names: a field, a list entry, a list or a whole record.
bool StateField(const GameContext& context, std::string_view path, std::string& out, std::string& error);

// One GameData field by its name; the content loader uses it for the authored values.
bool SetGameDataField(GameData& data, std::string_view field, std::string_view value, std::string& error);

}  // namespace game
