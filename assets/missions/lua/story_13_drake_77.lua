-- Drake 77: Dovir's world as it really is, and the two ways to make it home (or to fly on).
local LANDING_DEATH = "<charName> died in the Duvi's last landing, on the edge of the light, within sight of home."

-- Those who died on the landing are named; those lost on the way can only be counted, since
-- the whole crew still alive came down: the seats the Duvi set out with, and Darud and Devav
-- if they joined, less everyone who landed.
local function remembrance()
    local fallen = fallenNames()
    if #fallen > 0 then
        say(listed(fallen) .. " did not live to walk on the ring. The first graves on Drake 77 face the light.")
    end
    local lost = lostOnTheWay()
    local teller = alive() > 1 and "the crew" or cname(best("social"))
    if lost == 1 then
        say("One of the Duvi's crew was lost on the way here. At the first fire, " .. teller .. " says the name aloud.")
    elseif lost > 1 then
        say(countWord(lost) .. " of the Duvi's crew were lost on the way here. At the first fire, "
            .. teller .. " says their names aloud.")
    end
end

-- The course set at the cairn: a crew that drilled for this world lands better on it; one that
-- voted for the other may be divided. Answers what that is worth on the landing.
local function courseEdge()
    if has("course_drake") then
        say("The crew has drilled for this landing since the cairn.")
        return 2
    end
    if not has("course_ellison") or has("ellison_declined") or alive() < 2 then return 0 end
    local s = best("social")
    if check(s, "social", 8, { "Politician", "Counselor", "Empathic" }, { "Stubborn" }) then
        say(cname(s) .. " talks the crew round: one world within reach is worth two on the charts.")
        return 0
    end
    local d = withTrait("Stubborn")
    if d < 0 or d == s then d = other(s) end
    say(cname(d) .. ": \"We set course for Ellison 2e.\" " .. cname(d) .. " stays at the Duvi's window while the others "
        .. "plan the landing, and the plan is the worse for it.")
    return -2
end

-- What the Duvi says last, as it answered at the Last Harbour.
local function closingLine(halcyne)
    if has("halcyne_core") then
        say(halcyne)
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

-- What the ring is sown with: the seed and soil the voyage carried down.
local function sowing()
    local seed = {}
    if has("orchard_seeds") then seed[#seed + 1] = "the Orchard Vault's seed" end
    if has("vault_kept") then seed[#seed + 1] = "Earth seed from the Duvi's vault" end
    local microbes = has("mirefall_culture")
    if #seed > 0 and microbes then
        say("Fields spread out from it, sown with " .. listed(seed) .. ", the soil alive with Mirefall's microbes.")
    elseif #seed > 0 then
        say("Fields spread out from it, sown with " .. listed(seed) .. ".")
    elseif microbes then
        say("Fields spread out from it, the ring's own green turned in with Mirefall's microbes.")
    else
        say("The crew clears the ring's own green for the first fields.")
    end
    if has("cradle_embryos") then
        say("In the hall's warmest room, eleven pods from the Caskwright's nursery wait for a colony ready for them.")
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
    local edge = courseEdge()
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
        local dc = 9 - edge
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
        say("The hull becomes the first hall on the ring, and the Duvi's mind moves into the colony's machines.")
        sowing()
        giftAll("first_soil")
        remembrance()
        local s = best("social")
        say(cname(s) .. ": \"We came for a garden and found a ring. The ring will do. We will bring the garden.\"")
        closingLine("HALCYNE, in the Duvi's drive, lands at last with a crew of its own.")
        win("end_drake_twilight.png", "victory_drake1")
    elseif a == 2 then
        say("The shuttle takes the crew down. The Duvi parks between the star and the world as a shade and a "
            .. "mirror, trimming the light on the ring. It will never fly again. It talks to them every night.")
        giftAll("keepers_light")
        remembrance()
        local s = best("social")
        say(cname(s) .. ", on the first night, points at the one star that does not move: \"That is the Duvi. "
            .. "Wave. It can see you.\"")
        closingLine("HALCYNE, in the Duvi's drive, keeps watch with you.")
        win("end_drake_keeper.png", "victory_drake2")
    else
        give("drake_declined")
        say("The Duvi turns away. Drake 77 will call again whenever the Duvi is back over it. When the "
            .. "briefing opens again, choose Leave and fly clear within five seconds.")
        finish(false)
    end
end)
