-- Mirror Lake: a lake of liquid metal that shows whoever looks into it more than a face.
return run(function()
    head("MIRROR LAKE")
    say("Between ridges of violet crystal lies a lake of liquid metal, so flat that the sky in it looks "
        .. "deeper than the sky above.")
    sys("SCAN", "Mercury alloy, traces of iridium. Surface temperature 31 degrees. No wind.")
    say("Nothing moves. The farwatch's footsteps on the crystal shore ring and stop.")
    say("The lake does not quite show what stands over it. The reflections move a moment late, and "
        .. "not always the same way.")
    say("Crystal grows into the lake from every shore, and where it meets the metal it sings, very faintly.")
    say("The farwatch stands at the edge in a silence that has gone on for a while.")
    local x = anyone()
    say(cname(x) .. " kneels at the shore and leans out over " .. their(x) .. " own reflection.")
    say("What do you advise?")
    local a = ask({ "Let " .. pname(x) .. " look", "Sample the metal" })
    if a == 1 then
        say("You say nothing on the channel, and let " .. cname(x) .. " look.")
        if check(x, "social", 8, { "Confident", "Genial" }, { "Loner" }) then
            say(cname(x) .. " looks for a long time, then laughs once, quietly, and breaks a sliver from "
                .. "the crust at the shore.")
            gift(x, "mirror_shard")
            say(cname(x) .. ": \"It showed me what I would look like if I were home. I look happy.\"")
        else
            say(cname(x) .. " pulls back from the shore, white, and walks straight to the shuttle.")
            say("On the way up " .. cname(x) .. " will not say what the lake showed, and the others know better "
                .. "than to ask.")
        end
    else
        say("The farwatch fills two flasks from the shore without looking down. The metal runs like "
            .. "water and weighs like lead.")
        say("Spread thin over the hull plates, it takes the sting out of radiation.")
        shields(10)
        blank()
        say("From orbit the lake is a single bright eye, watching the Duvi go.")
    end
    finish()
end)
