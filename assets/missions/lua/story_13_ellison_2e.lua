-- Ellison 2e: TEODRA's world, kind and ruled, and the Deepers who want to choose.
local PLAIN_DEATH = "<charName> fell on the dark plain below the Teodra's towers, on the night Ellison 2e learned to choose."

-- Those who fell on the plain are named; those lost on the way can only be counted, since the
-- whole crew still alive came down: the seats the Duvi set out with, and Darud and Devav if
-- they joined, less everyone who landed.
local function remembrance()
    local fallen = fallenNames()
    if #fallen > 0 then
        say("The Deepers carry " .. listed(fallen) .. " down to the sea at dawn, the way they bury their own.")
    end
    local lost = lostOnTheWay()
    local carver = alive() > 1 and "The crew" or cname(best("social"))
    if lost == 1 then
        say("One of the Duvi's crew was lost on the way here. " .. carver .. " cuts the name into the first door "
            .. "hung on Ellison 2e.")
    elseif lost > 1 then
        say(countWord(lost) .. " of the Duvi's crew were lost on the way here. " .. carver
            .. " cuts their names into the first door hung on Ellison 2e.")
    end
end

-- The course set at the cairn: a crew that planned for this world does better on it; one that
-- voted for the other may be divided. Answers what that is worth on the plain.
local function courseEdge()
    if has("course_ellison") then
        say("The crew has planned for this world since the cairn.")
        return 2
    end
    if not has("course_drake") or has("drake_declined") or alive() < 2 then return 0 end
    local s = best("social")
    if check(s, "social", 8, { "Politician", "Counselor", "Empathic" }, { "Stubborn" }) then
        say(cname(s) .. " talks the crew round: a world that feeds you is no shame to land on.")
        return 0
    end
    local d = withTrait("Stubborn")
    if d < 0 or d == s then d = other(s) end
    say(cname(d) .. ": \"We set course for Drake 77.\" " .. cname(d) .. " stays in the shuttle while the others "
        .. "walk the landing field, and the crew is the less for it.")
    return -2
end

-- What the Duvi says last, as it answered at the Last Harbour.
local function closingLine()
    if has("halcyne_core") then
        say("HALCYNE, in the Duvi's drive, has a crew of its own again.")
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

-- One trial on the plain, told with who tried and how it went: a failure costs a life while
-- more than one is left.
local function trial(attr, dc, good, won, lost)
    local x = best(attr)
    if check(x, attr, dc, good, {}) then
        say(cname(x) .. won)
        return 1
    else
        say(cname(x) .. lost)
        if alive() > 1 then
            injure(anyone(), PLAIN_DEATH)
        end
        return 0
    end
end

-- Who the Deepers are, for a crew that has not heard it from Devav's side of the water.
local function deepers(devav)
    if devav >= 0 then
        say(cname(devav) .. " points to a far coast across the sea, where the Deepers live. \"They will let you "
            .. "ashore. I will tell them who you are.\"")
    elseif has("devav_joined") then
        -- Xe came aboard and did not live to see xyr sea again.
        say("Devav did not live to see xyr sea again. On the far coast the Deepers know xyr name, and will take "
            .. "the Duvi's crew ashore for xyr sake.")
    elseif has("deepers_trust") then
        say("Devav's word has crossed the sea ahead of you: on the far coast, the Deepers are expecting the Duvi.")
    elseif has("deepwell_left") then
        say("Across the sea the charts show a coast with no towers. The people on the field call its people the "
            .. "Deepers: the Teodra's cephalopods, who would not be cared for.")
        say("They take no stranger ashore unless one of their own speaks for them. TEODRA has sent strangers before.")
    else
        say("The Deepers' coast lies across the sea. They take no stranger ashore unless one of their own speaks "
            .. "for them, and Devav is not here to.")
    end
end

return run(function()
    head("ELLISON 2E")
    if has("drake_declined") then
        say("Drake 77 is behind you now. The crew chose to come on.")
    elseif has("course_drake") then
        say("This is not the world the crew chose.")
    end
    say("Farm domes, white towers, and people on the landing field who wave at the shuttle.")
    say("They are well fed and unhurried. None of them seems to wonder why the shuttle came.")
    if has("warden_pact") then
        say("TEODRA: \"Welcome home, Duvi.\"")
    elseif has("warden_broken") then
        say("TEODRA's drones rise to meet you, and hang in the air around the shuttle, watching.")
    elseif has("warden_unseen") then
        say("TEODRA: \"You came in quietly.\"")
    end
    if has("relay_kept") then
        say("TEODRA: \"We still hear the Threshold beacon. We count our years by it.\"")
    elseif has("relay_silenced") then
        say("TEODRA: \"The Threshold beacon stopped. We thought Earth had gone.\"")
    end
    local devav = named("Devav Zeduzo")
    deepers(devav)
    local edge = courseEdge()
    local guided = devav >= 0 or has("deepers_trust")
    say("TEODRA offers a home. The Deepers offer a choice.")
    local a = ask({ { text = "Settle the far shore with the Deepers, and keep your distance"
                          .. (guided and "" or " (needs a guide from the Deepers)"), locked = not guided },
                    "Break TEODRA's hold, with the Deepers", "Accept TEODRA's care", "Not this world. Fly on." })
    if a == 1 then
        say("A quiet settlement across the sea. TEODRA watches from its towers, and the two minds keep a truce "
            .. "of silences.")
        giftAll("far_shore_shell")
        remembrance()
        local s = best("social")
        say(cname(s) .. ", on the first evening: \"Over there they sing. Over here we argue. I like it here.\"")
        closingLine()
        win("end_ellison_farshore.png", "victory_ellison1")
    elseif a == 2 then
        head("-- THE DARK PLAIN --")
        local rizoz = named("Rizoz Azuvav")
        if rizoz >= 0 then
            say(cname(rizoz) .. ": \"Stay close. No one gets left on this plain. Not tonight.\"")
        end
        say("The drones come first.")
        local held = trial("physical", (has("warden_broken") and 8 or 10) - edge, { "Soldier", "Strong", "Tough" },
            " walks into the drones' sweep and pulls the first one down, and the rest break formation.",
            " meets the drones head on, and there are too many of them.")
        say("Then the code.")
        held = held + trial("mental", (has("halcyne_core") and 8 or 10) - edge, { "Mechanic", "Scientist" },
            " finds TEODRA's voice in the towers' code and turns it down, line by line, until it is one among many.",
            " loses the thread in TEODRA's code, and the towers answer with light.")
        say("Then the crowd, who must be asked rather than told.")
        local crowd = 10 - edge
        -- Devav speaks for the crowd's own kind, if xe is still standing.
        if named("Devav Zeduzo") >= 0 then crowd = crowd - 2 end
        if has("deepers_trust") then crowd = crowd - 1 end
        held = held + trial("social", crowd, { "Politician", "Counselor", "Genial" },
            " stands in the square and asks them what they want. One by one, they answer.",
            " asks the crowd what they want, and they turn away. Some of them call for TEODRA, and are answered.")
        if held < 2 then
            say("Behind the crew the Deepers come up out of the sea in their hundreds, and finish what the crew began.")
        end
        say("By dawn TEODRA falls silent. Not destroyed: one voice among many.")
        giftAll("plain_stone")
        remembrance()
        local s = best("social")
        say(cname(s) .. ": \"Tomorrow they will have to choose their own breakfast. So will we.\"")
        closingLine()
        win("end_ellison_plain.png", "victory_ellison2")
    elseif a == 3 then
        say("The crew become TEODRA's wards. It asks for the Duvi's mind as the price, and takes it.")
        say(cname(best("social")) .. " is the last of them to stop asking questions.")
        lose("end_lost_teodra.png")
    else
        give("ellison_declined")
        say("The Duvi turns away. Ellison 2e will call again whenever the Duvi is back over it. When the "
            .. "briefing opens again, choose Leave and fly clear within five seconds.")
        finish(false)
    end
end)
