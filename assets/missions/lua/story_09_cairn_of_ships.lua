-- Cairn of Ships: every ship of the fleet left a word here; the crew learns the truth about
-- Drake 77 and chooses a course.
local DRAKE_TRAITS = { "Stubborn", "Loner", "Xenophobic", "Reckless", "Confident", "Competitive" }
local ELLISON_TRAITS = { "Teamworker", "Genial", "Empathic", "Polite", "Cautious" }

local function hasAny(n, traits)
    for _, trait in ipairs(traits) do
        if charMgr:getCharTrait(n, trait) then return true end
    end
    return false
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
    say("The Caskwright's plate is blank. The night is long enough for two things.")
    local a = ask({ "Measure the black hole's lens", "Read the cairns closely" })
    for round = 1, 2 do
        if a == 1 then
            if research("blackhole") == nil then
                say("Dovir's tables already hold all the lens can tell. The farwatch measures it anyway, "
                    .. "and the numbers come out the same.")
            end
        else
            say("Under each plate the crews left stones from home.")
            giftAll("cairn_stone")
        end
        if round == 1 then
            say("What next?")
            a = askAgain()
        end
    end

    local b = best("mental")
    if has("ostrel_blackbox") or has("dovir_probe") or has("dovir_blackhole_research_0")
        or has("dovir_blackhole_research_1") or check(b, "mental", 10, { "Scientist", "Observant" }, {}) then
        give("drake_truth")
        say("Drake 77 is real, but not the garden Dovir saw. Its light passed this black hole and was bent. It "
            .. "is tidally locked: one face burns, one freezes, and between them runs a ring of twilight where "
            .. "water stays liquid and something already grows.")
    else
        say("Dovir's numbers do not agree with the sky. Something is wrong with the charts.")
    end

    head("-- THE COUNCIL --")
    local drake, ellison = 0, 0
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
            if forDrake then
                drake = drake + 1
                say(cname(n) .. ": \"Drake 77. A world nobody rules.\"")
            end
            if forEllison then
                ellison = ellison + 1
                say(cname(n) .. ": \"Ellison 2e. People, fields, a roof.\"")
            end
            if not forDrake and not forEllison then
                say(cname(n) .. " will go wherever the Duvi goes.")
            end
        end
    end)
    sys("COMMS", "Council: Drake 77, " .. drake .. ". Ellison 2e, " .. ellison .. ".")
    say("Where does the Duvi go?")
    local c = ask({ "Set course for Drake 77", "Set course for Ellison 2e", "Let the vote decide" })
    local toDrake = c == 1 or (c == 3 and drake >= ellison)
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
    finish()
end)
