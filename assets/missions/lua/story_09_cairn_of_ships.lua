-- Cairn of Ships: every ship of the fleet left a word here; the crew may learn the truth about
-- Drake 77, and chooses a course.
local DRAKE_TRAITS = { "Stubborn", "Loner", "Xenophobic", "Reckless", "Confident", "Competitive" }
local ELLISON_TRAITS = { "Teamworker", "Genial", "Empathic", "Polite", "Cautious" }

-- The truth about Drake 77, told after the line that says how it was found.
local function learnTruth(how)
    give("drake_truth")
    say(how)
    say("Drake 77 is real, but not the garden Dovir saw. Its light passed this black hole and was bent. It "
        .. "is tidally locked: one face burns, one freezes, and between them runs a ring of twilight where "
        .. "water stays liquid and something already grows.")
end

-- What the torn say, one after another, so that no two say it alike.
local TORN_LINES = {
    "Drake 77 is free and Ellison 2e is safe. Count me for both.",
    "I have argued both sides with myself all the way here. Put me down for both.",
    "Both. I mean it. Whichever we choose, I will wish for the other.",
    "Ask me tomorrow. Tonight, count me twice.",
}

local function hasAny(n, traits)
    for _, trait in ipairs(traits) do
        if charMgr:getCharTrait(n, trait) then return true end
    end
    return false
end

-- What the voyage already carries that explains this sky, so that the night need not be spent on it.
local function earlierEvidence()
    if has("ostrel_blackbox") then
        return "The Ostrel's recorder said it first: the light from Drake 77 \"had been bent on the way\". "
            .. "Above the ridge is where it bent."
    elseif has("dovir_probe") then
        return "Dovir's probe said it first: Drake 77 smeared into a crescent, as if seen through a lens. "
            .. "Above the ridge is the lens."
    elseif has("dovir_blackhole_research_0") or has("dovir_blackhole_research_1") then
        return "Dovir's lensing tables, answered on the way, say it before anyone looks up."
    end
    return nil
end

-- Each member speaks once; a member torn between the worlds says so, and counts for both.
local function council()
    local drake, ellison, torn = 0, 0, 0
    each(function(n)
        local name = pname(n)
        if name == "Devav Zeduzo" then
            ellison = ellison + 1
            say(cname(n) .. ": \"Ellison 2e. My people are there.\"")
        elseif name == "Darud Zorud" then
            drake = drake + 1
            say(cname(n) .. ": \"Drake 77. I will not sleep under another ship's mind.\"")
        else
            local forDrake, forEllison = hasAny(n, DRAKE_TRAITS), hasAny(n, ELLISON_TRAITS)
            if forDrake then drake = drake + 1 end
            if forEllison then ellison = ellison + 1 end
            if forDrake and forEllison then
                torn = torn % #TORN_LINES + 1
                say(cname(n) .. ": \"" .. TORN_LINES[torn] .. "\"")
            elseif forDrake then
                say(cname(n) .. ": \"Drake 77. A world nobody rules.\"")
            elseif forEllison then
                say(cname(n) .. ": \"Ellison 2e. People, fields, a roof.\"")
            else
                say(cname(n) .. " will go wherever the Duvi goes.")
            end
        end
    end)
    return drake, ellison
end

return run(function()
    head("CAIRN OF SHIPS")
    say("A starless world, lit only by the black hole's disk. Five cairns stand on the ridge, one for each "
        .. "ship of the fleet.")
    say("The Ostrel's: \"Bound for Drake 77, in good heart.\" The Halcyne's: \"Bound for Drake 77. Help us.\"")
    say("The Teodra's: \"We have found better. Follow the song.\" The Penumbel's: \"Turning home.\"")
    if has("penumbel_log") then
        say("The Penumbel's log said the same, in more words. It never made it home.")
    end
    say("The Caskwright's plate is blank.")
    local evidence = earlierEvidence()
    if evidence then learnTruth(evidence) end
    say("The night is long enough for one thing.")
    local a = ask({ "Measure the black hole's lens", "Read the cairns closely" })
    if a == 1 then
        if research("blackhole", 0) == nil then
            say("Dovir's tables already hold all the lens can tell. The farwatch measures it anyway, "
                .. "and the numbers come out the same.")
        end
        if not has("drake_truth") then learnTruth("The lens gives the charts away.") end
    else
        say("Under each plate the crews left stones from home.")
        local vodido = named("Vodido Vavuzo")
        if vodido >= 0 then
            say(cname(vodido) .. " reads the star bearings cut under each plate, and stops at the Halcyne's: its "
                .. "bearing for Drake 77 is scratched out and cut again, a fraction of a degree over.")
        end
        giftAll("cairn_stone")
        if not has("drake_truth") then
            local b = best("mental")
            -- A bearing cut twice is half the answer.
            if check(b, "mental", vodido >= 0 and 8 or 10, { "Scientist", "Observant" }, {}) then
                learnTruth(cname(b) .. " looks up from the plates at the bent sky, and works it out unaided.")
            else
                say("Dovir's numbers do not agree with the sky. Something is wrong with the charts.")
            end
        end
    end

    head("-- THE COUNCIL --")
    local rorov = named("Rorov Udori")
    if rorov >= 0 then
        say(cname(rorov) .. " calls the council to order as he did in Salt Harbour's drowned town hall, and "
            .. "counts the hands himself.")
    end
    local drake, ellison = council()
    sys("COMMS", "Council: Drake 77, " .. drake .. ". Ellison 2e, " .. ellison .. ".")
    say("Where does the Duvi go?")
    local c = ask({ "Set course for Drake 77", "Set course for Ellison 2e", "Let the vote decide" })
    local toDrake = c == 1 or (c == 3 and drake >= ellison)
    if c == 3 and rorov >= 0 then
        say(cname(rorov) .. ": \"The vote stands. It is written down, so no one can say later that it was not.\"")
    end
    if c ~= 3 and toDrake ~= (drake >= ellison) then
        local s = best("social")
        if not check(s, "social", 9, { "Politician", "Counselor", "Empathic" }, { "Stubborn" }) then
            local bitter = withTrait("Violent")
            if bitter < 0 then bitter = withTrait("Stubborn") end
            if bitter >= 0 then
                say(cname(bitter) .. ": \"So the vote was for show.\"")
            end
        end
    end
    local course
    if toDrake then
        give("course_drake")
        course = "Drake 77"
    else
        give("course_ellison")
        course = "Ellison 2e"
    end
    say("The Duvi's own cairn: \"DUVI, last of the fleet. Bound for " .. course .. ". Still choosing.\"")
    giftAll("council_minutes")
    sys("NAV", "Course laid in for " .. course .. ".")
    say("From here on, every drill and every chart aboard is for the landing on " .. course .. ".")
    finish()
end)
