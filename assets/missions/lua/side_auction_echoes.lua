-- The Auction of Echoes: a broker mind that has gathered what the fleet lost on the way.
local function haggle(l)
    return check(l, "social", 8, { "Politician", "Genial", "Comedian" }, { "Violent" })
end

-- The broker's offers; a trade the Duvi cannot pay for is locked, and so is the one just made.
local function offers(made)
    local poor = ship:getFood() < M()
    local dry = ship:getFuel() < 8
    local meal = " (needs a meal's worth of food)"
    return { { text = "Trade food for fuel" .. (poor and meal or ""), locked = poor or made == 1 },
             { text = "Trade fuel for food" .. (dry and " (needs 8 fuel)" or ""), locked = dry or made == 2 },
             { text = "Buy back something from Earth" .. (poor and meal or ""), locked = poor or made == 3 },
             "Close the deal and leave" }
end

local function trade(choice, l)
    if choice == 1 then
        food(-M())
        if haggle(l) then
            say(cname(l) .. " talks the broker up twice and down once. It pumps a full measure.")
            fuel(10)
        else
            say("The broker weighs the food, finds it wanting, and pumps half a measure.")
            fuel(5)
        end
    elseif choice == 2 then
        fuel(-8)
        if haggle(l) then
            say(cname(l) .. " gets the broker to throw in a crate it had forgotten it owned.")
            food(3 * M())
        else
            say("The broker's crates are lighter than its catalogue promised.")
            food(2 * M())
        end
    elseif choice == 3 then
        food(-M())
        say("From a drawer of a thousand small things the broker brings out a child's shoe, red, "
            .. "scuffed at the toe. It came from Earth on the Caskwright.")
        gift(l, "auction_relic")
        say(cname(l) .. " holds it in both hands all the way back to the shuttle.")
    end
end

return run(function()
    head("THE AUCTION OF ECHOES")
    say("The station is a warehouse the size of a moon. Its holds are full of drift: hull plates, "
        .. "cargo pods, a piano, a thousand sealed suitcases, all tagged and numbered.")
    sys("SCAN", "Contents catalogued: 1,904,233 lots. Owners living: none known.")
    sys("COMMS", "WELCOME, BUYER. EVERYTHING HAS A PRICE. EVERYTHING WAS SOMEONE'S.")
    say("The broker has no face. It speaks from every shelf at once, politely, and it never stops "
        .. "counting.")
    local voz = named("Vozude Zavuzar")
    if voz >= 0 then
        say(cname(voz) .. ": \"A machine that loves a bargain. Finally, someone who speaks my language.\"")
    end
    local o = named("Oren Kaskel")
    if o >= 0 then
        say(cname(o) .. " looks at the shelves of loose tools and puts " .. their(o) .. " hands in "
            .. their(o) .. " pockets, where everyone can see them.")
    end
    local l = lead()
    say("The broker will make two trades before it closes its doors. What is the first?")
    local first = ask(offers(0))
    trade(first, l)
    if first ~= 4 then
        say("The broker's lamps flicker: one more trade. What is it?")
        trade(ask(offers(first)), l)
    end
    blank()
    sys("COMMS", "THANK YOU, BUYER. COME BACK WHEN YOU HAVE LOST SOMETHING.")
    say(cname(l) .. " counts the crates twice on the way back to the Duvi. It is catching.")
    finish()
end)
