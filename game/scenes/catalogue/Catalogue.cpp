/*
 * Builds the tables of items the game sells and hands them out as shared read-only lists. A table
 * is made on the first call of its function and kept until the program ends, so references and
 * pointers to it stay valid. Make turns rows of name, price and rent into items whose prefab
 * builds the model for the row's position; the computers are built from the machine tiers instead.
 * JewelleryCategories points at four of these tables, and Lists puts the kinds at the positions of
 * the enum, leaving the computers out.
 */
#include "game/scenes/catalogue/Catalogue.h"

#include "game/core/Consts.h"
#include "game/scenes/catalogue/ItemModels.h"
#include "game/scenes/catalogue/TradeMachines.h"

namespace {

using Consts = Zed::Constants::Consts;
using Type = DashboardManager::RentableItemType;

// Filled by position in the braces of each table, so price comes before rent. A rent of 0 is
// written for kinds that earn nothing, such as cars.
struct Row {
  const char* name;
  // Prices have to fit a signed 32-bit integer, at most 2147483647; a larger literal in the braces
  // is a narrowing error at compile time.
  int32_t price;
  int32_t rent;
};

// Items of one kind with their models; `index` is the display position.
template <class Model>
std::vector<Item> Make(const char* objectPrefix, std::initializer_list<Row> rows, Model model) {
  std::vector<Item> out;
  int32_t i = 0;
  for (const Row& r : rows) {
    Item item;
    item.itemName = r.name;
    item.price = r.price;
    item.rent = r.rent;
    // The row's place in the braces decides index, object name and model variant together. A row
    // inserted before the third building would push that building from 2 to 3: it would become
    // Building3 and ask the model function for variant 3.
    item.index = i;
    const std::string objectName = objectPrefix + std::to_string(i);
    // The callable captures model, i and objectName by value because they are locals of this call;
    // references to them would dangle once Make returns. Only the parent is left to be supplied
    // when the model is built.
    item.itemObject = engine::Prefab(
        [model, i, objectName](engine::Transform* parent) { return model(parent, i, objectName); }, objectName);
    // The item is moved from here and must not be read afterwards; the next pass starts with a new
    // one.
    out.push_back(std::move(item));
    ++i;
  }
  return out;
}

}  // namespace

// Rent pays back a lot in about eight weeks, a boat or a plane in about twenty: real estate is
// the investment, the others are luxuries that earn a little.
const std::vector<Item>& Catalogue::RealEstate() {
  // A function-local static is initialised once, on the first call, even if several threads arrive
  // together. Rent is 12 percent of the price in each row (5000 gives 600), so a new building
  // should keep that ratio to pay back in the same time.
  static const std::vector<Item> items = Make("Building",
                                              {
                                                  {"街角报亭", 5000, 600},
                                                  {"便利店", 15000, 1800},
                                                  {"咖啡馆", 40000, 4800},
                                                  {"餐厅", 100000, 12000},
                                                  {"公寓楼", 250000, 30000},
                                                  {"超市", 600000, 72000},
                                                  {"写字楼", 1500000, 180000},
                                                  {"酒店", 5000000, 600000},
                                                  {"购物中心", 20000000, 2400000},
                                                  {"摩天大楼", 80000000, 9600000},
                                                  {"体育场", 300000000, 36000000},
                                                  {"金融中心", 1000000000, 120000000},
                                              },
                                              ItemModels::Building);
  return items;
}

const std::vector<Item>& Catalogue::Boats() {
  // Rent is 5 percent of the price in each row: 20000 gives 1000, which takes 20 weeks to earn
  // back.
  static const std::vector<Item> items = Make("Boat",
                                              {
                                                  {"快艇", 20000, 1000},
                                                  {"帆船", 250000, 12500},
                                                  {"游艇", 3000000, 150000},
                                                  {"超级游艇", 80000000, 4000000},
                                                  {"豪华邮轮", 1500000000, 75000000},
                                              },
                                              ItemModels::Boat);
  return items;
}

const std::vector<Item>& Catalogue::Planes() {
  // Same 5 percent rent as the boats. The last price, 2000000000, is the highest in the catalogue
  // and leaves less than 150 million of room below the 32-bit limit.
  static const std::vector<Item> items = Make("Plane",
                                              {
                                                  {"螺旋桨飞机", 300000, 15000},
                                                  {"公务机", 5000000, 250000},
                                                  {"私人喷气机", 60000000, 3000000},
                                                  {"豪华客机", 600000000, 30000000},
                                                  {"超音速飞机", 2000000000, 100000000},
                                              },
                                              ItemModels::Plane);
  return items;
}

const std::vector<Item>& Catalogue::Cars() {
  // The zero rents agree with the rentable flag, which Lists() passes as false for cars.
  static const std::vector<Item> items = Make("Car",
                                              {
                                                  {"代步小车", 800, 0},
                                                  {"城市轿车", 6000, 0},
                                                  {"越野车", 60000, 0},
                                                  {"跑车", 1500000, 0},
                                                  {"超级跑车", 40000000, 0},
                                                  {"黄金超跑", 1200000000, 0},
                                              },
                                              ItemModels::Car);
  return items;
}

// House 0 is the one the player starts in.
const std::vector<Item>& Catalogue::Houses() {
  // The free house has to stay the first row, because its index comes from its place here.
  static const std::vector<Item> items = Make("House",
                                              {
                                                  {"小木屋", 0, 0},
                                                  {"城郊小楼", 2000, 0},
                                                  {"海滨别墅", 250000, 0},
                                                  {"山顶豪宅", 8000000, 0},
                                                  {"湖畔庄园", 150000000, 0},
                                                  {"私人岛屿", 1800000000, 0},
                                              },
                                              ItemModels::House);
  return items;
}

// Characters 0 and 1 are the man and the woman of the first choice.
const std::vector<Item>& Catalogue::Chars() {
  // Eleven rows give the indexes 0 to 10, as many as CharacterFigure::Looks() has entries.
  // CharacterFigure::Build would clamp an index of 11 to its last look, so a twelfth character
  // needs a look of its own.
  static const std::vector<Item> items = Make("Char",
                                              {
                                                  {"交易员", 0, 0},
                                                  {"女交易员", 500, 0},
                                                  {"实习生", 2000, 0},
                                                  {"分析师", 8000, 0},
                                                  {"基金经理", 30000, 0},
                                                  {"银行家", 100000, 0},
                                                  {"时尚达人", 500000, 0},
                                                  {"科技新贵", 2000000, 0},
                                                  {"石油大亨", 10000000, 0},
                                                  {"银发投资人", 100000000, 0},
                                                  {"黄金巨富", 1000000000, 0},
                                              },
                                              ItemModels::Character);
  return items;
}

// Names and number of items come from TradeMachines::All(), so this table follows the machine
// tiers and needs no row of its own for a new one. That is also why it fills the items itself
// instead of calling Make.
const std::vector<Item>& Catalogue::Computers() {
  // The lambda is called on the spot, so the whole loop runs as the one-time initialiser of the
  // static.
  static const std::vector<Item> items = [] {
    std::vector<Item> out;
    const auto& tiers = TradeMachines::All();
    for (size_t i = 0; i < tiers.size(); ++i) {
      Item item;
      item.itemName = tiers[i].name;
      // A new tier every 25 days: tier 0 gets 0, tier 1 gets 25 and tier 3 gets 75.
      item.price = static_cast<int32_t>(25 * i);
      item.index = static_cast<int32_t>(i);
      const int32_t tier = static_cast<int32_t>(i);
      const std::string objectName = "Computer" + std::to_string(i);
      // Tier and name are captured by value, as in Make, so the prefab does not depend on the
      // loop's locals.
      item.itemObject = engine::Prefab(
          [tier, objectName](engine::Transform* parent) { return ItemModels::Computer(parent, tier, objectName); },
          objectName);
      out.push_back(std::move(item));
    }
    return out;
  }();
  return items;
}

const std::vector<Item>& Catalogue::Watches() {
  // Make calls its model function with parent, index and name, while Jewel also takes a category
  // number. The lambda fills that in: 0 for watches, then 1, 2 and 3 for necklaces, rings and
  // glasses, the same order as JewelleryCategories().
  static const std::vector<Item> items =
      Make("Watch",
           {
               {"运动手表", 1500, 0},
               {"钢制腕表", 12000, 0},
               {"金表", 150000, 0},
               {"钻石腕表", 3000000, 0},
               {"传世名表", 250000000, 0},
           },
           [](engine::Transform* p, int i, const std::string& n) { return ItemModels::Jewel(p, 0, i, n); });
  return items;
}

const std::vector<Item>& Catalogue::Necklaces() {
  // Category 1 in the call to Jewel; a wrong number here would ask for another category's models
  // under necklace names.
  static const std::vector<Item> items =
      Make("Necklace",
           {
               {"银项链", 3000, 0},
               {"珍珠项链", 30000, 0},
               {"金项链", 400000, 0},
               {"翡翠项链", 10000000, 0},
               {"皇冠项链", 500000000, 0},
           },
           [](engine::Transform* p, int i, const std::string& n) { return ItemModels::Jewel(p, 1, i, n); });
  return items;
}

const std::vector<Item>& Catalogue::Rings() {
  // Category 2 for Jewel, although the rings stand at position 9 in Lists(); the two numberings
  // are independent.
  static const std::vector<Item> items =
      Make("Ring",
           {
               {"银戒指", 1000, 0},
               {"金戒指", 20000, 0},
               {"红宝石戒指", 250000, 0},
               {"蓝宝石戒指", 6000000, 0},
               {"巨钻戒指", 400000000, 0},
           },
           [](engine::Transform* p, int i, const std::string& n) { return ItemModels::Jewel(p, 2, i, n); });
  return items;
}

const std::vector<Item>& Catalogue::Glasses() {
  // Category 3 for Jewel, the last of the four.
  static const std::vector<Item> items =
      Make("Glass",
           {
               {"墨镜", 500, 0},
               {"飞行员眼镜", 8000, 0},
               {"金框眼镜", 100000, 0},
               {"钻石眼镜", 2000000, 0},
               {"星光眼镜", 150000000, 0},
           },
           [](engine::Transform* p, int i, const std::string& n) { return ItemModels::Jewel(p, 3, i, n); });
  return items;
}

const std::vector<Catalogue::Jewellery>& Catalogue::JewelleryCategories() {
  // Calling the four functions here builds their tables before this one is complete, so the stored
  // pointers refer to finished statics that also outlive it. The keys are repeated in Lists(), and
  // both places have to change together.
  static const std::vector<Jewellery> categories{
      {"手表", "watch", &Watches()},
      {"项链", "necklace", &Necklaces()},
      {"戒指", "ring", &Rings()},
      {"眼镜", "glass", &Glasses()},
  };
  return categories;
}

// Returns a new vector on each call, unlike the shared tables. Bitcoin gets an empty item list so
// that the kinds after it keep their positions, and only real estate, boats and planes are marked
// rentable.
std::vector<DashboardManager::ItemList> Catalogue::Lists() {
  // Sized up front so that each kind is assigned by position and the order of the set calls does
  // not matter. A position without a call would keep a default-constructed list.
  std::vector<DashboardManager::ItemList> lists(kListCount);
  auto set = [&](Position p, const char* name, Type type, const char* key, const std::vector<Item>& items,
                 bool rentable) {
    // The index is not checked, so a new position must stay below kListCount, which has to grow
    // with it.
    lists[p] = DashboardManager::ItemList{name, type, key, items, rentable};
  };
  set(kRealEstate, "房产", Type::RealEstate, Consts::REALESTATE, RealEstate(), true);
  set(kBoats, "游艇", Type::Ship, Consts::BOAT, Boats(), true);
  set(kPlanes, "飞机", Type::Plane, Consts::PLANE, Planes(), true);
  set(kBitcoin, "比特币", Type::Bitcoin, "bitcoin", {}, false);
  set(kCars, "汽车", Type::None, Consts::CAR, Cars(), false);
  set(kHouses, "住宅", Type::None, Consts::HOUSE, Houses(), false);
  set(kWatches, "手表", Type::None, "watch", Watches(), false);
  set(kNecklaces, "项链", Type::None, "necklace", Necklaces(), false);
  set(kChars, "角色", Type::None, Consts::CHAR, Chars(), false);
  set(kRings, "戒指", Type::None, "ring", Rings(), false);
  set(kGlasses, "眼镜", Type::None, "glass", Glasses(), false);
  return lists;
}
