-- Draws a run frame's sprite list (written by run_bench --export-sprites) the
-- given number of frames and prints the time a frame. Arguments: the list
-- file and the number of frames.

local function readList(file)
  local sprites = {}
  local images = {}
  for line in io.lines(file) do
    local path, rest = line:match("^([^\t]+)\t(.*)$")
    local sw, sh, x, y, w, h, rot, alpha, blend = rest:match(
      "(%S+) (%S+) (%S+) (%S+) (%S+) (%S+) (%S+) (%S+) (%S+)")
    if not images[path] then
      local f = assert(io.open(path, "rb"))
      local bytes = f:read("*a")
      f:close()
      images[path] = love.graphics.newImage(love.filesystem.newFileData(bytes, path))
    end
    local image = images[path]
    local iw, ih = image:getDimensions()
    sw = math.min(iw, math.floor(tonumber(sw)))
    sh = math.min(ih, math.floor(tonumber(sh)))
    w, h = tonumber(w), tonumber(h)
    table.insert(sprites, {
      image = image,
      quad = love.graphics.newQuad(0, 0, sw, sh, iw, ih),
      -- Placed by the centre, turned about it, as the engine draws them.
      cx = tonumber(x) + w / 2, cy = tonumber(y) + h / 2,
      r = math.rad(tonumber(rot)), kx = w / sw, ky = h / sh,
      ox = sw / 2, oy = sh / 2, alpha = tonumber(alpha) / 255, blend = blend,
    })
  end
  return sprites
end

local function drawAll(sprites)
  love.graphics.clear(0, 0, 0, 1)
  for _, s in ipairs(sprites) do
    love.graphics.setBlendMode(s.blend)
    love.graphics.setColor(1, 1, 1, s.alpha)
    love.graphics.draw(s.image, s.quad, s.cx, s.cy, s.r, s.kx, s.ky, s.ox, s.oy)
  end
  love.graphics.present()
end

function love.run()
  local file, frames = arg[2], tonumber(arg[3])
  local sprites = readList(file)
  return function()
    love.event.pump()
    drawAll(sprites)
    local start = love.timer.getTime()
    for _ = 1, frames do drawAll(sprites) end
    local ms = (love.timer.getTime() - start) * 1000 / frames
    print(string.format("love: %.4f ms a frame, %d sprites, %d frames", ms, #sprites, frames))
    return 0
  end
end
