/*
 * Runs the kanji table compiler as a program of its own.
 */
#include "tools/content/tables/KanjiTables.h"

int main(int argc, char** argv)
{
    return content::Step::Main(argc, argv, content::CompileKanjiTables);
}
