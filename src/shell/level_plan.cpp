/*
 * Holds the level texts in a constant table and hands out pointers into it by level index. The
 * table is built at compile time and lives as long as the program, so callers may keep a returned
 * pointer and must not free it. The position in the table is the level index, which makes the
 * order of the entries part of the data.
 */
#include "shell/level_plan.h"

#include <iterator>

namespace fd::game {

namespace {

// Index 0 is the first level, so the entry logged as "Level 5 case" sits at index 4. Moving an
// entry gives its texts to another level, because saved progress stores the index. Each entry
// lists the log line, the three task lines, the level's mission and then the menu's mission. The
// last two are both plain strings, so swapping them still compiles; they differ only at indices 7
// and 8.
constexpr LevelPlan kPlans[] = {
    {"Level 1 case",
     {"Go to wash room and wash her teath", "Wake up your child", "Make Break Fast for her Child"},
     "Good Morning Wake Up Go to The Wash Room and Make Breakfast for her Child",
     "Good Morning Wake Up Go to The Wash Room and Make Breakfast for her Child"},
    {"Levels 2 case",
     {"Father go to the kitchen & Childern Change her School Dress",
      "Drop the child from School he is getting late",
      "Shop Some Food From the shoping mall and reach home"},
     "In This Mission Change The Cloth and Drop Your Child For School",
     "In This Mission Change The Cloth and Drop Your Child For School"},
    {"Level 3 case",
     {"Change Cloth & Clean Room using VacuumCleaner", "Wash Sink Dish and clean the kitchen",
      "Collet Trash and Drop over the House"},
     "Welcome Back to home Now this Time You Clean the House and Drop Trash Out of the House",
     "Welcome Back to home Now this Time You Clean the House and Drop Trash Out of the House"},
    {"Levels 4 case",
     {"Change Cloth for office", "Go to the Offie mark attendance",
      "Work from Office and send document using mail and submit File"},
     "In this Mission hurry up ready for office and perform office Work",
     "In this Mission hurry up ready for office and perform office Work"},
    {"Level 5 case",
     {"Drive the Car reach The School", "Reach Home & Bake the lunch food",
      "Pick the Lunch and serve from Child"},
     "Go to the school where Your Child is waiting!Pick up the Child From School",
     "Go to the school where Your Child is waiting!Pick up the Child From School"},
    {"Levels 6 case",
     {"Dad First You Reach the car", "Go to the Gym you are always late",
      "Take Some fitness Excercise walking"},
     "Today You want to take fitness excercise reach the Gym",
     "Today You want to take fitness excercise reach the Gym"},
    {"Level 7 case",
     {"Go Back To Home and Play Some Activity", "Help her Child for school work",
      "Watch Tv and Enjoy Sunday Night with your sweet family"},
     "Today is Fun days Father take the Child in Joyland and buy some cloths",
     "Today is Fun days Father take the Child in Joyland and buy some cloths"},
    {"Levels 8 case",
     {"Father Change Cloth and go to the bed room for sleeping", "Girl change her cloth and sleep",
      "Boy change her cloth and sleep"},
     "Dad,Over mid night,Hurry Up Change Your Cloth and take Rest",
     "Mom,Over mid night,Hurry Up Change Your Cloth and take Rest"},
    {"Level 9 case",
     {"Hurry Up reach the Hospital meet doctor", "checkup the child from specilist Doctor",
      "Take your Child & Back to Home"},
     "Good Morning,jocab feel bad Pain in Stomach Father take to the son from Hospital",
     "Good Morning,jocab feel bad Pain in Stomach Mom take to the son from Hospital"},
    {"Levels 10 case",
     {"", "", ""},
     "Now First Backing The Lunch and Pick up the Child From School",
     "Now First Backing The Lunch and Pick up the Child From School"},
};
// The table is the levels: a level added here needs kLevelCount raised with it, and the other
// way round.
static_assert(std::size(kPlans) == kLevelCount, "one LevelPlan per level: raise kLevelCount too");

}  // namespace

// Callers have to test the result before using it. The menu does so on each update and leaves its
// text unchanged when there is no plan.
const LevelPlan* FindLevelPlan(int index) {
    // The range test comes first, so the table is not indexed with a bad value: 9 yields the last
    // entry, while 10 and -1 yield nullptr.
    return index >= 0 && index < kLevelCount ? &kPlans[index] : nullptr;
}

}  // namespace fd::game
