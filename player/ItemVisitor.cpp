/*
 * A villain touch sets the world's lost flag from its invincible flag alone.
 */
#include "player/ItemVisitor.h"

#include "game/Game.h"
#include "items/ItemVillain.h"

void ItemVisitor::VisitVillain(ItemVillain* villain)
{
    auto game = villain->GetGame();
    game->lost = !game->invincible;
}
