-- Drake 77: Dovir's world as it really is, and the two ways to make it home (or to fly on).
local LANDING_DEATH = "<charName> died in the Duvi's last landing, on the edge of the light, within sight of home."

-- What the Duvi says last, as it answered at the Last Harbour.
local function closingLine()
    if has("halcyne_core") then
        say("HALCYNE, in the Duvi's drive, lands at last with a crew of its own.")
    elseif has("halcyne_mercy") then
        say("Somewhere behind you, the Halcyne is quiet at last.")
    elseif has("halcyne_left") then
        say("Somewhere behind you, the Halcyne is still listening to its crew's last day.")
    end
    if has("keeper_kept") then
        say("Far behind them, the keeper's beacon still burns.")
    end
    if has("ai_ship") then
        say("You are their ship, for as long as they need one.")
    elseif has("ai_neighbour") then
        say("You are their neighbour now. They knock before they come in.")
    else
        say("You do not know yet what you will be. There is time to find out.")
    end
end

return run(function()
    head("DRAKE 77")
    if has("ellison_declined") then
        say("Ellison 2e is behind you now. The crew chose to come on.")
    elseif has("course_ellison") then
        say("This is not the world the crew chose. But it is here, and Ellison 2e is not.")
    end
    if has("drake_truth") then
        say("It is as the cairn said: a burning face, a frozen face, and between them a ring of twilight.")
    else
        say("The charts lied. One face of the world burns white; the other is frozen black. Between them "
            .. "runs a thin green ring, and nothing Dovir promised.")
    end
    if has("dovir_transsolarobject_research_4") then
        say("The green on the ring is the Wanderer's life. It has been here before you.")
    end
    sys("SCAN", "Day side 380 degrees. Night side minus 170. Twilight ring: liquid water, 4 to 19 degrees.")
    say("The crew crowd the shuttle's one window. Nobody asks whether it is beautiful. It is.")
    local seeds = has("mirefall_culture") or has("orchard_seeds") or has("vault_kept") or has("cradle_embryos")
    local whole = seeds and ship:getHealth() >= 40
    say("Where does the Duvi come to rest?")
    local a = ask({ { text = "Bring the Duvi down whole on the twilight ring" .. (whole and ""
                          or " (needs soil cultures, seeds or the vault, and a hull of 40 or more)"),
                      locked = not whole },
                    "Set the crew down by shuttle; stay above as the ring's keeper",
                    "Not this world. Fly on." })
    if a == 1 then
        local b = best("mental")
        -- What the voyage learnt of this world helps the landing: two points for each.
        local dc = 9
        if has("drake_truth") then dc = dc - 2 end
        if has("halcyne_core") then dc = dc - 2 end
        if has("dovir_transsolarobject_research_4") then dc = dc - 2 end
        if check(b, "mental", dc, { "Scientist", "Mechanic" }, {}) then
            say(cname(b) .. " brings the Duvi down on the ring as gently as a seed on soil.")
        else
            say("The landing is hard. The Duvi ploughs a furrow a kilometre long into the twilight.")
            if alive() > 1 then
                injure(anyone(), LANDING_DEATH)
            end
        end
        say("The hull becomes the first hall on the ring. Fields of Mirefall microbes and Earth seed spread "
            .. "out from it, and the Duvi's mind moves into the colony's machines.")
        giftAll("first_soil")
        closingLine()
        win("end_drake_twilight.png", "victory_drake1")
    elseif a == 2 then
        say("The shuttle takes the crew down. The Duvi parks between the star and the world as a shade and a "
            .. "mirror, trimming the light on the ring. It will never fly again. It talks to them every night.")
        giftAll("keepers_light")
        closingLine()
        win("end_drake_keeper.png", "victory_drake2")
    else
        give("drake_declined")
        say("The Duvi turns away. Drake 77 will call again whenever the Duvi is back over it; leave within "
            .. "five seconds of the briefing to fly on.")
        finish(false)
    end
end)
