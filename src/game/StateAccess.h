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
// new record.
//
// Setting writes only progress: the fields the save file keeps and what the game works out from
// them (money, counts, slot contents, ids in effect, statistics, flags). Catalogue fields (the
// pumps, stocks, products and prestige levels, and a generator's authored fields and name, which
// keys its progress in the save) are read-only: the content checked them against each other.
// A value must fit the field's type and its domain: amounts, rates and factors are finite and
// >= 0 (the prestige factor only finite, like the ladder's), an owned count lies between 0 and
// OwnedMax, an id names an entry of its catalogue.
// Values: numbers, true/false, with or without quotes.
#pragma once

#include <string>
#include <string_view>

#include "game/GameContext.h"

namespace game {

std::string StateJson(const GameContext& context);
// `path` is RECORD.FIELD (for lists RECORD.INDEX.FIELD). False with a message when the
// path names nothing, names a catalogue field, or the value does not fit the field.
bool SetField(GameContext& context, std::string_view path, std::string_view value, std::string& error);
// The JSON text of whatever `path` names: a field, a list entry, a list or a whole record.
bool StateField(const GameContext& context, std::string_view path, std::string& out, std::string& error);

// One GameData field by its name, checked for its type only; the content loader uses it for the
// authored values.
bool SetGameDataField(GameData& data, std::string_view field, std::string_view value, std::string& error);

}  // namespace game
